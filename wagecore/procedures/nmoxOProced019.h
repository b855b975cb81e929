#pragma once
// Procedure 019: normal hours less absences as reference, and the hour rate
// that a launched value implies.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced019 : public TmoxOProcedBase {
 public:
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  bool ChecarEventoLancamento(int ACodigoEvento) override;
};
