#pragma once
// Procedure 034: a plain event: its result comes from the framework's
// generic steps and the values to add.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced034 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
