#pragma once
// Procedure 058: an event valued as its minutes times the hourly base, plus
// its value base; without a reference handed over, the reference comes from
// the event's reference or base totals.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced058 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
