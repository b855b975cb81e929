#pragma once
// Procedure 074: the weekly paid rest of procedure 073 on the figures of the
// month before the calculation month.
#include "wagecore/procedures/nmoxOProced073.h"

class TmoxOProced074 : public TmoxOProced073 {
 protected:
  TFigurasMes FigurasMes() override;
};
