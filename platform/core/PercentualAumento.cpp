/*
 * Divides the difference by the previous amount, after ruling out zero: (900, 1000) gives -10.
 */
#include "platform/core/PercentualAumento.h"

#include "platform/core/Rounding.h"

namespace pl {

double CalcularPercentualAumento(double novo, double anterior) {
  if (anterior == 0) return 0.0;
  return RoundValor((novo - anterior) / anterior * 100.0, 2);
}

}  // namespace pl
