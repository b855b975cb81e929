#pragma once
// Procedure 047: the specific additional.
#include "wagecore/procedures/nmoxOProcedBaseAdicionalTransf.h"

class TmoxOProced047 : public TmoxOProcedBaseAdicionalTransf {
 public:
  TmoxOProced047();
};
