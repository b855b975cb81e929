/*
 * Extends variable earnings to the weekly rest: the value of the base events is divided by normal
 * time and multiplied by rest time. CalcularTipo collects references beside the inherited value
 * totals while the bases are built, and ExecutarInterno then works in days or in minutes,
 * according to the event's reference type. In minutes it adds a second part, hourly bases paid for
 * the rest hours kept. FIDBsTotalRefer links the two phases for the calculation memory and is
 * reset after each execution.
 */
#include "wagecore/procedures/nmoxOProced020.h"

#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

namespace {
constexpr int kEvValorCalculo = 6;
constexpr int kCfgEscalaMensalHor = 5;
constexpr int kSalTipoSalario = 2;
constexpr int kMesInteiro = 30;  // calculation value that divides by the whole month
}  // namespace

TmoxOProced020::TmoxOProced020() : TmoxOProcedBaseDSRComHE() { FIDBsTotalRefer = 0; }

// Adds the signed reference to TotalRefer and then lets the base class handle the value. Types 1,
// 96 and 97 take the used event's reference, from the class type when one is active; types 2 to 23
// are computed by CalcularValorTipo; the rest add 0 here but still reach the base class.
void TmoxOProced020::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) {
  TCalculoContainer& c = *Container;
  TSomaTipo* z = c.EncontrarTipo(ACodigoEventoRef, GetCodigoProfTipoAula(), ACodigoTipo);
  double valor = 0;
  if (ACodigoTipo == 1 || ACodigoTipo == 96 || ACodigoTipo == 97) {
    if (c.FUtilCalcProfNovo && GetCodigoProfTipoAula() > 0) {
      const TEventoTipoAula* e = c.GetEventoTipoAula(ACodigoEventoUtil, GetCodigoProfTipoAula());
      valor = e ? e->Referencia : 0;
    } else {
      TDadosEvento* e = nullptr;
      if (c.EncontrarEvento(ACodigoEventoUtil, e, false)) valor = e->GetReferenciaTotal();
    }
  } else if (ACodigoTipo >= 2 && ACodigoTipo <= 23) {
    valor = CalcularValorTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo);
  }
  valor *= ASinal;
  z->TotalRefer += valor;
  if (c.FUtilMemCalc && valor != 0) MCTotalReferencia(FIDBsTotalRefer, ACodigoEventoRef, ACodigoEventoUtil, valor);
  TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
}

bool TmoxOProced020::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, true);
  const bool dias = evento->ReferEvento == treDia;
  const double valorCalculo = container_linhas::Num(c.FcurEvento, kEvValorCalculo);
  const TmoxOPreCalculo& pre = *c.FPreCalculo;
  std::int32_t normal = 0, descanso = 0, divisor = 0;
  if (dias) {
    normal = std::int32_t(pre.FTotalDiaNormal) - std::int32_t(pre.FTotalDiaNormalPerdeDSR);
    descanso = std::int32_t(pre.FTotalDiaDSR) - std::int32_t(pre.FTotalDiaDSRPerde);
    divisor = 1;
    // The whole month restarts from all normal days, without deducting the lost ones: 26 normal
    // and 4 rest days divide by 30.
    if (valorCalculo == kMesInteiro) normal = std::int32_t(pre.FTotalDiaNormal) + descanso;
  } else {
    // Normal time is the sum of three situations less three others, all in minutes; a divisor of
    // 60 later turns them into hours.
    normal = MinutosSituacao(tntsTrabalhando) + MinutosSituacao(72) + MinutosSituacao(91) -
             (MinutosSituacao(96) + MinutosSituacao(102) + MinutosSituacao(103));
    descanso = Minutos(c.FDSRNormal) + MinutosSituacao(93);
    divisor = 60;
    if (container_linhas::Int(c.FcurCfgEmpresaMox, kCfgEscalaMensalHor) == 2 &&
        container_linhas::Int(c.FcurFuncSalario, kSalTipoSalario) == 1) {
      // A monthly worker's normal time follows the month's real length.
      const std::int32_t carga = GetCargaMensal();
      const std::int32_t mes = std::int32_t(pl::DaysInMonth(c.FCompet)) * c.FCargaDiaria;
      // With 440 minutes a day and a load of 13,200, a 31-day month adds 440 and a 28-day month
      // removes 880. This has to precede the whole-month addition below, which builds on the
      // adjusted figure.
      if (carga < mes)
        normal += mes - carga;
      else if (carga > mes)
        normal -= carga - mes;
    }
    // The whole month in minutes: normal minutes plus rest minutes, as the
    // day count adds rest days to normal days.
    if (valorCalculo == kMesInteiro) normal += descanso;
  }

  // Fractions of a minute or day are dropped from the reference but not from the value. A
  // reference of 1,000 over 12,000 normal and 2,400 rest minutes gives 200.
  SetResultadoReferencia(std::trunc(pl::Dividir(GetPrimeiraReferenciaBase(ACodigoEvento), normal) * descanso));
  const double valTotal = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  SetResultadoValor(pl::Dividir(valTotal, normal) * descanso);
  // Works back from value and reference to a rate per hour or per day: a value of 100 for 200
  // minutes is 100 / (200 / 60) = 30.
  SetResultadoBase(pl::Dividir(GetResultadoValor(), GetResultadoReferencia() / divisor));

  const bool memoria = c.FUtilMemCalc;
  auto n = [&](double x) { return pl::FormatarTipoData(FTipoData, x); };
  auto f = [](double x) { return pl::FloatToStr(x); };
  if (memoria) {
    const std::string refArred = n(double(pl::Round(GetTotalTipoBaseRef(ACodigoEvento, 0, tbValores))));
    SetFormulaBase("(Valor / Referência / " + std::to_string(divisor) + ")");
    SetCalculoBase("(" + f(GetResultadoValor()) + " / " + n(double(pl::Round(GetResultadoReferencia()))) + " / " +
                   std::to_string(divisor) + ")");
    if (dias) {
      SetFormulaRefer("((Bs Calc Total Referência / Total Horas Dia) * Total Dias DSR)");
      SetCalculoRefer("((" + refArred + " / " + std::to_string(normal) + ") * " + std::to_string(descanso) + ")");
      SetFormulaValor("((Bs Calc Vlrs / Total Horas Dia) * Total Dias DSR)");
      SetCalculoValor("((" + f(valTotal) + " / " + std::to_string(normal) + ") * " + std::to_string(descanso) + ")");
    } else {
      SetFormulaRefer("((Bs Calc Total Referência / Total Horas Normais) * Total Horas DSR)");
      SetCalculoRefer("((" + refArred + " / " + n(normal) + ") * " + n(descanso) + ")");
      SetFormulaValor("((Bs Calc Vlrs / Total Horas Normais) * Total Horas DSR)");
      SetCalculoValor("((" + f(valTotal) + " / " + n(normal) + ") * " + n(descanso) + ")");
    }
  }

  if (!dias) {
    // The bases of the event, paid for the rest hours kept.
    std::int32_t descanso2 = Minutos(c.FDSRNormal) - Minutos(c.FDSRFalta) - Minutos(c.FDSRSuspensao);
    // For this structure the minutes of situation 103 also reduce the rest hours kept.
    if (GetEstruturaEvento() == "01.01.07.02") {
      const TDadosSituacao* h = c.FPreCalculo->GetHoraSituacao(static_cast<TnTipoSit>(103));
      descanso2 -= h ? h->GetTotalHoras() : 0;
    }
    const double bases = GetTotalTipoBase(ACodigoEvento, 0, tbBases);
    // These bases are hourly amounts: 10 with 1,800 minutes of rest kept adds 300.
    const double extra = bases * (descanso2 / 60.0);
    // A zero or negative extra, as when absences exceed the rest minutes, leaves the first part
    // untouched. Otherwise base, reference, value and their formula texts are all appended to, so
    // the memory shows both parts.
    if (extra > 0) {
      SetResultadoBase(bases + GetResultadoBase());
      SetResultadoReferencia(descanso2 + GetResultadoReferencia());
      SetResultadoValor(extra + GetResultadoValor());
      if (memoria) {
        SetFormulaBase(GetFormulaBase() + "(Bs Calc Bases)");
        SetCalculoBase(GetCalculoBase() + "(" + f(bases) + ")");
        SetFormulaRefer(GetFormulaRefer() + "(Total Horas Normais DRS - Total Horas Faltas DSR)");
        SetCalculoRefer(GetCalculoRefer() + "(" + n(descanso2) + ")");
        SetFormulaValor(GetFormulaValor() + "(Bs Calc Bases * (Total Horas Normais DSR - Total Horas Faltas DSR / 60))");
        SetCalculoValor(GetCalculoValor() + "(" + f(bases) + " * (" + n(descanso2) + " / 60))");
      }
    }
  }
  if (memoria) {
    if (GetResultadoValor() > 0 && FIDBsTotalRefer != 0) pl::MemCalc()->ValidarRegistroID(FIDBsTotalRefer);
  }
  // Cleared so that the next event does not attach its references to this event's memory line.
  FIDBsTotalRefer = 0;
  IntegraValorAcrescentar(ACodigoEvento);
  // Checked after the launched values, which may still change the base; a reference without a rate
  // is not kept.
  if (GetResultadoBase() == 0) SetResultadoReferencia(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced020);
