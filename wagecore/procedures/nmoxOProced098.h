#pragma once
// Procedure 098: base times reference, the base chosen as in 097 with the
// further fallback to the event's plain bases; a teacher's class type takes
// the values of its own entry.
#include "wagecore/procedures/nmoxOProced097.h"

class TmoxOProced098 : public TmoxOProced097 {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
