#pragma once
// Procedure 051: the monthly union dues of members, in the months of the
// union's list.
#include "wagecore/procedures/nmoxOProcedBaseContribSind.h"

class TmoxOProced051 : public TmoxOProcedBaseContribSind {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
