#pragma once
// Procedure 096: as 095, only when the latest earlier calculation of the
// event is of the calculation type being run.
#include "wagecore/procedures/nmoxOProced095.h"

class TmoxOProced096 : public TmoxOProced095 {
 protected:
  bool MesmoTipoCalculo() const override { return true; }
};
