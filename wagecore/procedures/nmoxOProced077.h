#pragma once
// Procedure 077: a percentage of the event's value bases, the percentage
// being the event's own calculation value.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced077 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
