#pragma once
// Procedure 067: discounts in the payroll the salary bonus that earlier bonus
// calculations of the same competence paid.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced067 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
