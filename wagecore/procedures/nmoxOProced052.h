#pragma once
// Procedure 052: the confederative cost, in the months of the union's list.
#include "wagecore/procedures/nmoxOProcedBaseContribSind.h"

class TmoxOProced052 : public TmoxOProcedBaseContribSind {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
