#pragma once
// Procedure 066: in a termination, the twelfths of the 13th salary that the
// proportional notice adds, when the termination enables them; the
// proportional-notice structure goes to the framework's own calculation.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced066 : public TmoxOProcedBase {
 public:
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;
};
