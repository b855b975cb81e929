/*
 * Minutes in the reference become pay: the tbValoresHora total is raised by the event's
 * percentage, kept as the base and multiplied by the reference over 60. An hour value of 60 with
 * 50 percent gives a base of 90, and 90 minutes then pay 135.
 */
#include "wagecore/procedures/nmoxOProced002.h"

#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {
constexpr int kEvValorCalculo = 6;
}

bool TmoxOProced002::ChecarEventoLancamento(int ACodigoEvento) {
  return TmoxOProcedBase::ChecarEventoLancamento(ACodigoEvento);
}

bool TmoxOProced002::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double valorHora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  const double valorCalculo = container_linhas::Num(c.FcurEvento, kEvValorCalculo);
  // The tbFixo total fills in only for a zero reference. This has to happen before ref is read,
  // because the value is priced from ref.
  if (GetResultadoReferencia() == 0) SetResultadoReferencia(GetTotalTipoBase(ACodigoEvento, 0, tbFixo));
  const double ref = GetResultadoReferencia();
  const double base = valorHora * (valorCalculo / 100 + 1);
  SetResultadoBase(base);
  SetResultadoValor(ref * base / 60);
  if (c.FUtilMemCalc) {
    const std::string vh = pl::FloatToStr(valorHora);
    const std::string vc = container_linhas::Texto(c.FcurEvento, kEvValorCalculo);
    SetFormulaBase("(Bs Calc Vlrs Hora * (1 + (Valor Cálculo / 100)))");
    SetCalculoBase("(" + vh + ") * (1 + (" + vc + " / 100))");
    SetFormulaValor("(Referência * (Bs Calc Vlrs Hora * (1 + (Valor Cálculo / 100))) / 60)");
    SetCalculoValor("(" + pl::FloatToStr(ref) + " * (" + "(" + vh + " * (1 + (" + vc + " / 100))) / 60)");
  }
  IntegraValorAcrescentar(ACodigoEvento);
  // Tested on the value as it stands after IntegraValorAcrescentar.
  if (GetResultadoValor() == 0 && !c.FRecalcBaseReferImpostos) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced002);
