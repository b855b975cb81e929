#pragma once
// Procedure 044: the share of the 13th salary added by the indemnified
// notice period of a termination, in twelfths or, by the system option, in
// days.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced044 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
