#pragma once
// Procedure 043: the 13th-salary differences (structure group 04.03): the
// base event's current value against what it was paid in the year; positive
// differences on 04.03.01.xx events, negative ones on 04.03.02.xx.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced043 : public TmoxOProcedBase {
 public:
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;
};
