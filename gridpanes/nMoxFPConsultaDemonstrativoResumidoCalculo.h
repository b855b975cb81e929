#pragma once
// "Demonstrativo Resumido do Cálculo": the summary rows of a payroll
// calculation, with the employees of each row in a detail level.
#include "gridpanes/GerenteGrade.h"

namespace gridpanes {

class TnMoxFPConsultaDemonstrativoResumidoCalculo : public TnFrmDovodOrozacxGridCloseTab {
 public:
  TnMoxFPConsultaDemonstrativoResumidoCalculo() { Caption = "Demonstrativo Resumido do Cálculo"; }
  void AfterConstruction() override;
  TnGerenteGrade* FGerenteFuncionarios = nullptr;

 protected:
  void Configurar() override;
  void ConfigurarGerente() override;
};

}  // namespace gridpanes
