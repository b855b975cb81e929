#pragma once
// Procedure 042: a 13th-salary event valued from what its base events were
// already paid in the competence's year (and, in a termination, in the
// vacation receipts); it is how the 13th salary discounts the advance.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced042 : public TmoxOProcedBase {
 public:
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;
};
