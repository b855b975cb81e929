#pragma once
// Procedure 046: the transfer additional.
#include "wagecore/procedures/nmoxOProcedBaseAdicional.h"

class TmoxOProced046 : public TmoxOProcedBaseAdicional {
 public:
  TmoxOProced046();
};
