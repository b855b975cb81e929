#pragma once
// Procedure 072: the union's salary-reversion contribution ("Reversão
// Salarial"), charged in the admission or the dismissal month as the union
// rules, by percentage, by the union contribution of cost type 2 or as a
// fixed amount, within the union's minimum and maximum.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced072 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  // The contribution is due in this competence.
  bool DescontaRevSal();
};
