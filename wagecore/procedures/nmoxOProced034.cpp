/*
 * ExecutarInterno runs one step, IntegraValorAcrescentar, and reports success whatever the result.
 */
#include "wagecore/procedures/nmoxOProced034.h"

bool TmoxOProced034::ExecutarInterno(int ACodigoEvento) {
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced034);
