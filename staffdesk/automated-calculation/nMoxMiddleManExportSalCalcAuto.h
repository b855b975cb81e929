#pragma once
// The salary-export step of an automated run (step 15): drives the bank
// salary export screen once per company of the configuration, or once per
// establishment, filling its items from the configuration as a clerk would.
#include <memory>
#include <string>

namespace pl {
class ITreeMessager;
class TnClientDataSet;
}  // namespace pl

namespace staffdesk {

class TMoxMiddleManExportSalCalcAuto {
 public:
  TMoxMiddleManExportSalCalcAuto();
  ~TMoxMiddleManExportSalCalcAuto();
  TMoxMiddleManExportSalCalcAuto(const TMoxMiddleManExportSalCalcAuto&) = delete;
  TMoxMiddleManExportSalCalcAuto& operator=(const TMoxMiddleManExportSalCalcAuto&) = delete;

  // Filled by the driver from the configuration of the run (texts; dates as
  // dd/mm/yyyy).
  std::string GrupoProcessamento, CodigoEmpresa, DataInicial, DataFinal, DataPgto, Banco, ExportHolerit,
      TipoEventoOutros, SalarioProfessor, DetPlanoSaude, TipoOperacao, QualBanco, IgnoraBanco, PensaoJud,
      TipoConta, ValorLiqDe, ValorLiqAte, GerarSepFilial, ImprimirRel, PastaArq;
  pl::ITreeMessager* MsgTreeLista = nullptr;

  // Step 15 of every company goes to 1; each export sets 4 for its company,
  // and a company whose export raised gets 3 with the message. Raises only
  // when the export screen cannot be created.
  void ExecutarExportacao();

  // The companies (and establishments) to export.
  std::string SQLEmpresas() const;

 private:
  std::unique_ptr<pl::TnClientDataSet> FCurEmpresas;
};

}  // namespace staffdesk
