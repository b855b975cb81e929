#include "wagebase/payroll-records/ArredondarPorCentavos.h"

#include "platform/core/Rounding.h"

double ArredondarPorCentavos(double AValor, double APasso, int ADecimais) {
  if (APasso <= 0) return AValor;
  // The quotient is cut on 15 significant digits, so 0.3 / 0.1 counts 3 steps.
  const double passos = pl::TruncateValor(AValor / APasso, 0);
  return pl::RoundValor(passos * APasso, ADecimais);
}
