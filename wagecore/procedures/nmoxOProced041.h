#pragma once
// Procedure 041: the 13th salary by twelfths, with its maternity-leave,
// work-accident and military-service parts; in a termination only when the
// 13th of the year was already paid (the complement).
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced041 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;

 private:
  // The twelfths of a work-accident or military-service leave.
  void CalcularAfastamento(int ACodigoEvento, const TInformAvos& AAvos, int AReferencia);
};
