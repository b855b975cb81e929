#include "wagecore/procedures/nmoxOProced077.h"

#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {
constexpr int kEvValorCalculo = 6;
}  // namespace

bool TmoxOProced077::ExecutarInterno(int ACodigoEvento) {
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const double percentual = container_linhas::Num(Container->FcurEvento, kEvValorCalculo);
  SetResultadoBase(base);
  SetResultadoReferencia(percentual);
  // A negative product is a percentage like any other.
  SetResultadoValor(base * percentual / 100);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced077);
