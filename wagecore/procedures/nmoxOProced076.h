#pragma once
// Procedure 076: an intermittent worker's monthly totals of the net pay
// (event 5020) of the competence's convocations.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced076 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
