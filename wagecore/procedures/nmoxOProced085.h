#pragma once
// Procedure 085: calculates nothing.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced085 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int) override { return false; }
};
