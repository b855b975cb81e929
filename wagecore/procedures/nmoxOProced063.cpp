/*
 * Values the days from the period end to the Sunday of that week at one seventh of the value base
 * each. The day count comes from the calendar alone, and the event's ValorCalculo only decides
 * whether the value keeps its decimals.
 */
#include "wagecore/procedures/nmoxOProced063.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"

bool TmoxOProced063::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const pl::TDateTime fim = pl::DateOf(c.FDataFinal);
  // DayOfTheWeek runs from Monday 1 to Sunday 7. A period ending on Wednesday gives 7 - 3 = 4
  // days, so a base of 700 yields 400; one ending on Sunday gives 0.
  const pl::TDateTime domingo = fim + (7 - pl::DayOfTheWeek(fim));
  const double ref = domingo - fim;
  double valor = pl::Dividir(base, 7) * ref;
  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, true);
  if (evento->ValorCalculo == 1) valor = pl::TruncateValor(valor, 0);
  SetResultadoBase(base);
  SetResultadoReferencia(ref);
  SetResultadoValor(valor);
  if (c.FUtilMemCalc) {
    SetFormulaRefer("(Ultimo Dia Semana(Data Final) - Data Final)");
    SetCalculoRefer("(" + pl::DateToStr(domingo) + " - " + pl::DateToStr(fim) + ")");
    SetFormulaValor("((Bs Calc Vlrs / 7) * Referência)");
    SetCalculoValor("((" + pl::FloatToStr(base) + " / 7) * " + pl::FloatToStr(ref) + ")");
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced063);
