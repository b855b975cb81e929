/*
 * Prices an event from its own calculation value and the reference launched for it. The launch
 * check separates the cases: a launched value closes the event as it stands, while a reference
 * alone asks for the calculation, which scales the product by the reference kind and then
 * integrates it. The divisor is a free function that procedures 097 and 098 also call.
 */
#include "wagecore/procedures/nmoxOProced093.h"

#include <string>

#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {
constexpr int kEvValorCalculo = 6;  // event: calculation value
}  // namespace

namespace proced093 {

int DivisorReferencia(TTipoReferEvento AKind) {
  if (AKind == treHora) return 60;
  if (AKind == trePercentual) return 100;
  return 1;
}

bool ChecarReferenciaLancada(TmoxOProcedBase& p, int ACodigoEvento) {
  TCalculoContainer& c = *p.Container;
  if (p.PegarValoresLancamento(ACodigoEvento) && p.GetResultadoValor() != 0) {
    if (c.FUtilCalcProfNovo && p.GetCodigoProfTipoAula() == 0)
      p.DepoisExecutarTipoAula(ACodigoEvento);
    else
      p.DepoisExecutar(ACodigoEvento);
  }
  // Only a reference without a value asks for calculation: 90 and 0 give true, 90 and 50 give
  // false, 0 and 0 give false.
  return p.GetResultadoReferencia() != 0 && p.GetResultadoValor() == 0;
}

}  // namespace proced093

bool TmoxOProced093::ChecarEventoLancamento(int ACodigoEvento) {
  return proced093::ChecarReferenciaLancada(*this, ACodigoEvento);
}

bool TmoxOProced093::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, true);
  const int d = proced093::DivisorReferencia(evento->ReferEvento);
  SetResultadoBase(container_linhas::Num(c.FcurEvento, kEvValorCalculo));
  // A value of 20 with a reference of 90 minutes gives 20 * 90 / 60 = 30. The base is a double, so
  // the integer divisor truncates nothing.
  SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / d);
  if (c.FUtilMemCalc) {
    SetFormulaValor("(Valor Cálculo * Referência / " + std::to_string(d) + ")");
    SetCalculoValor("(" + pl::FloatToStr(GetResultadoBase()) + " * " +
                    pl::FloatToStr(GetResultadoReferencia()) + " / " + std::to_string(d) + ")");
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced093);
