/*
 * ExecutarInterno applies the added values as its single step and returns true unconditionally.
 */
#include "wagecore/procedures/nmoxOProced035.h"

bool TmoxOProced035::ExecutarInterno(int ACodigoEvento) {
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced035);
