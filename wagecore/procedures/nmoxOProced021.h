#pragma once
// Procedure 021: the event's value total paid on a termination whose
// projected end falls in the union's window before its base month.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced021 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
