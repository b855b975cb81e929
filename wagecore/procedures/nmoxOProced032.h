#pragma once
// Procedure 032: the gratification days paid on termination, by the
// termination's rule for employees of more or less than one year.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced032 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
