#pragma once
// Procedure 040: the 13th-salary advance paid before December (the union's
// percentage of the twelfths earned), and the advance of the twelfths spent
// in work-accident or military-service leave.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced040 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  // Rounding, switched off while the advance is computed, comes back on
  // before the frame's after-step rounds the result.
  void DepoisExecutar(int ACodigoEvento) override;
};
