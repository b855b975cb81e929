#pragma once
// Procedure 002: hours priced at the hour value raised by the event's
// percentage (overtime and the like).
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced002 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  bool ChecarEventoLancamento(int ACodigoEvento) override;
};
