#pragma once
// Procedure 056: the paid weekly rest that a termination owes on the
// indemnified balance of salary and on the days after an indemnified notice,
// from the hours the pre-calculation left per situation.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced056 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
