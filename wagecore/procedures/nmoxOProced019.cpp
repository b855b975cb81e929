/*
 * Turns the period's normal minutes into the reference and derives an hourly rate from a value
 * that is already in the result. ChecarEventoLancamento fetches the launched values;
 * ExecutarInterno does not calculate the value itself, it only divides it, so the launch has to be
 * read beforehand.
 */
#include "wagecore/procedures/nmoxOProced019.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

namespace {
constexpr int kSalTipoSalario = 2;
constexpr TnTipoSit kFaltasNaoPerdeFerias = static_cast<TnTipoSit>(103);
}  // namespace

void TmoxOProced019::MontarBase(int ACodigoEvento) {
  CalcularTipos(ACodigoEvento);
  MontarRateio(ACodigoEvento);
}

// Accepts the event in every case; the call matters for the launched values it loads.
bool TmoxOProced019::ChecarEventoLancamento(int ACodigoEvento) {
  PegarValoresLancamento(ACodigoEvento);
  return true;
}

bool TmoxOProced019::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  auto minutos = [](const std::unique_ptr<TDadosSituacao>& h, bool noturnas) {
    return h ? (noturnas ? h->HorasNoturnas : h->HorasDiurnas) : 0;
  };
  double ref = c.FHorasNormais ? c.FHorasNormais->GetTotalHoras() : 0;
  // For this structure the minutes of situation 103 count as normal time.
  if (GetEstruturaEvento() == "01.01.07.01") ref += c.FPreCalculo->GetHoraSituacao(kFaltasNaoPerdeFerias)->GetTotalHoras();

  if (GetTipoPgtoFeriasMensal() != 2 && c.PegarFormaEscalaHorista() == 2 &&
      container_linhas::Int(c.FcurFuncSalario, kSalTipoSalario) == 1) {
    // A monthly employee's normal time follows the month's real length.
    const double carga = GetCargaMensal();
    // The direction comes from the contractual load, but the amount from the real load when there
    // are holidays. Without holidays, a load of 13,200 minutes and 440 a day add 440 in a 31-day
    // month (13,640) and take off 880 in one of 28 days (12,320).
    const double cargaUsada = c.FTemFerias ? GetCargaMensalReal() : carga;
    const double mes = double(pl::DaysInMonth(c.FCompet)) * c.FCargaDiaria;
    if (carga < mes)
      ref += mes - cargaUsada;
    else if (mes < carga)
      ref -= cargaUsada - mes;
  }
  // The deduction for a short month can exceed the normal minutes, and a negative reference would
  // turn the rate negative.
  if (ref < 0) ref = 0;
  SetResultadoReferencia(ref);
  const double valor = GetResultadoValor();
  // The reference is in minutes and the rate per hour: 1,100 over 6,600 minutes is 1,100 / 110 =
  // 10.
  SetResultadoBase(pl::Dividir(valor, ref / 60));
  if (c.FUtilMemCalc) {
    auto h = [&](int m) { return pl::FormatarTipoData(FTipoData, m); };
    SetFormulaRefer(
        "(Horas Normais Diurnas + Horas Normais Noturnas - Horas Faltas Diurnas - Horas Faltas Noturnas - Horas "
        "Suspensão Diurnas - Horas Suspensão Noturnas)");
    SetCalculoRefer("(" + h(minutos(c.FHorasNormais, false)) + " + " + h(minutos(c.FHorasNormais, true)) + " - " +
                    h(minutos(c.FHorasFaltas, false)) + " - " + h(minutos(c.FHorasFaltas, true)) + " - " +
                    h(minutos(c.FHorasSuspensao, false)) + " - " + h(minutos(c.FHorasSuspensao, true)) + " ) ");
    SetFormulaBase("(Valor / Referência / 60)");
    SetCalculoBase("(" + pl::FloatToStr(valor) + " / " + pl::FloatToStr(ref) + " / 60)");
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced019);
