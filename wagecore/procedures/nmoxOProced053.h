#pragma once
// Procedure 053: the assistance fee, in the months of the union's list, with
// its own month for employees admitted in the year.
#include <string>

#include "wagecore/procedures/nmoxOProcedBaseContribSind.h"

class TmoxOProced053 : public TmoxOProcedBaseContribSind {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;

 private:
  std::string EscolherMeses();
  bool EhAdmitidoCompet();
  bool CompetEhMesSeguinteDaAdmissao();
  // The union's row of the assistance fee says when the newly admitted pay
  // it: 1 in the admission month, 2 in the month after.
  bool DescontaTaxaAssistencial(int AQuando);
  bool CompetNaoEhIgualAosMesesMarcados();
};
