#pragma once
// Procedure 033: the in-natura share of the employee's pay, taken out of the
// event's base events (and out of the closing totals of their class).
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced033 : public TmoxOProcedBase {
 public:
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
};
