#pragma once
// Procedure 062: the award the union grants every given number of years of
// service, recorded only in the month in which an anniversary of the
// counting date falls.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced062 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
