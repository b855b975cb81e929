#pragma once
// Procedure 060: the additional award that the union grants to commerce
// employees by length of service, in the months the union marks.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced060 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
