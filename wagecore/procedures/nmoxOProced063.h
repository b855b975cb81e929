#pragma once
// Procedure 063: the weekly rest from the end of the calculated period to the
// end of its week (Monday to Sunday), at one seventh of the value base a day.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced063 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
