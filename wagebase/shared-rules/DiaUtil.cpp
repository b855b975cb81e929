/*
 * Steps a date by a fixed stride until it lands on a banking day.
 */
#include "wagebase/shared-rules/DiaUtil.h"

#include <algorithm>
#include <cstdlib>

#include "wagebase/shared-rules/VencimentoImposto.h"

pl::TDateTime PegarDiaUtil(pl::TDateTime data, int codigoTabFeriado, bool posterior, int passo) {
  // A zero step would loop forever; the direction comes only from `posterior`.
  const int n = std::max(1, std::abs(passo));
  pl::TDateTime d = data;
  while (!EhDiaBancario(d, codigoTabFeriado)) d += posterior ? n : -n;
  return d;
}
