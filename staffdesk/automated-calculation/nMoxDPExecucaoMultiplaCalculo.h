#pragma once
// Test run of the payroll calculation over many periods, for comparing two
// builds: every calculation period of the companies and competences given is
// recalculated through the calculation screen, in the order company and
// period code, and its 28 result sets are written to text; the calculation's
// input cursors are written too while the run's test flag is on. Meant for
// test databases: unless it only exports, the run reopens the selected
// periods (FECHADO '0') and their S-1299 transactions (STATUS 13).
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
class TnFraProgresso;
}  // namespace pl

namespace staffdesk {

class TnMoxDPExecucaoMultiplaCalculo : public pl::TnDMDovodOroza {
 public:
  TnMoxDPExecucaoMultiplaCalculo();
  ~TnMoxDPExecucaoMultiplaCalculo() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  int PegarTipoObjeto() const { return 3; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // The labels of the result sets, in the order they are written.
  static const char* const kRotulos[28];

 private:
  static const pl::ParamItemDef Form[];
  void ReabrirSelecao();
  void CalcularPeriodo();
  void ExportarPeriodo();

  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  std::unique_ptr<pl::TnClientDataSet> FCursorEmpresa;
  std::string FFiltroBase;
  std::string FFiltroESpecifico;
  int FCodigoEmpresaCursor = 0;
  int FCodigoPerCalculoCursor = 0;
  int FCodigoTipoCalcCursor = 0;
  pl::TDateTime FDataPgto = 0;
  pl::TDateTime FCompetCursor = 0;
};

}  // namespace staffdesk
