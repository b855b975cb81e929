#pragma once
// Procedure 047: the specific additional.
#include "wagecore/procedures/nmoxOProcedBaseAdicional.h"

class TmoxOProced047 : public TmoxOProcedBaseAdicional {
 public:
  TmoxOProced047();
};
