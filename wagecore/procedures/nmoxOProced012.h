#pragma once
// Procedure 012: the salary advance, a percentage of the salary base or a
// share of the advance vouchers.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced012 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
