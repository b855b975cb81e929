#pragma once
// Procedure 035: a plain event: its result comes from the framework's
// generic steps and the values to add.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced035 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
