#pragma once
// Earnings and deductions file of the private-pension fund: the events that
// carry a positive value in the period's calculation of the employees with a
// private-pension registration; 60-character records.
#include <memory>
#include <string>

#include "staffdesk/exports-imports/private-pension/PrevPrivComum.h"

namespace pl {
class TGeneratorFile;
class TRecord;
class TnClientDataSet;
}  // namespace pl

namespace staffdesk {

class TDadosProventosDescontos {
 public:
  TDadosProventosDescontos(pl::TGeneratorFile& AGeneratorFile, int ACodigoEmpresa, int ACodPlanoPrev,
                           int APeriodoCalc, int ACodPat, pl::TDateTime ACompet, std::string AVersao,
                           std::string ACategoria);
  ~TDadosProventosDescontos();
  TDadosProventosDescontos(const TDadosProventosDescontos&) = delete;
  TDadosProventosDescontos& operator=(const TDadosProventosDescontos&) = delete;

  void SetDataGeracao(pl::TDateTime d) { FDataGeracao = d; }
  int TotalReg02() const { return FTotalReg02; }

  static std::string GetSqlEvento();
  // "S" when the event has the employer INSS incidence of the period's type.
  static std::string Incidencia(int inssMensalEmp, int inss13Emp, int inssFeriasEmp, int tipoCalc);

 private:
  void PrepararDados();
  void CarregarDadosEvento();
  void CriarRecord01();
  void CriarRecord02(pl::TRecord* pai);
  void CriarRecord09(pl::TRecord* pai);
  void ProcessarRecord02(pl::TRecord* r, bool& skip);
  void ProcessarRecord09(pl::TRecord* r, bool& skip);

  pl::TGeneratorFile& FGeneratorFile;
  std::unique_ptr<pl::TnClientDataSet> cdsEvento;
  prevpriv::TArgsArquivo FArgs;
  pl::TDateTime FDataGeracao = 0;
  int FTotalReg02 = 0;
};

}  // namespace staffdesk
