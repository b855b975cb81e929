#pragma once
// Procedure 090: the event takes the whole result of one of its base events,
// the one of greatest value or of smallest value, as its percentage says.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced090 : public TmoxOProcedBase {
 public:
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
};
