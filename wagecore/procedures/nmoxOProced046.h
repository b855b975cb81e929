#pragma once
// Procedure 046: the transfer additional.
#include "wagecore/procedures/nmoxOProcedBaseAdicionalTransf.h"

class TmoxOProced046 : public TmoxOProcedBaseAdicionalTransf {
 public:
  TmoxOProced046();
};
