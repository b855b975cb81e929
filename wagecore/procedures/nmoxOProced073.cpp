#include "wagecore/procedures/nmoxOProced073.h"

#include <cmath>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

TmoxOProced073::TmoxOProced073() : TmoxOProcedBaseDSRComHE() { FIDBsTotalRefer = 0; }

TmoxOProced073::TFigurasMes TmoxOProced073::FigurasMes() {
  const TmoxOPreCalculo& pre = *Container->FPreCalculo;
  return {std::int16_t(pre.FTotaDSRDiaMes), std::int16_t(pre.FTotalDiaMes),
          std::int16_t(MinutosSituacao(tntsDSRTotalMes))};
}

void TmoxOProced073::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) {
  TCalculoContainer& c = *Container;
  TSomaTipo* z = c.EncontrarTipo(ACodigoEventoRef, GetCodigoProfTipoAula(), ACodigoTipo);
  // The contribution C and what it adds to the reference total: a
  // reference is signed here, a value of a type comes signed already.
  double contribuicao = 0, soma = 0;
  if (ACodigoTipo == 1 || (ACodigoTipo >= 95 && ACodigoTipo <= 97)) {
    // Hours raised by their percentage.
    if (c.FUtilCalcProfNovo && GetCodigoProfTipoAula() > 0) {
      const TEventoTipoAula* e = c.GetEventoTipoAula(ACodigoEventoUtil, GetCodigoProfTipoAula());
      if (e != nullptr) contribuicao = e->Referencia + e->Referencia * e->Valor / 100;
    } else {
      TDadosEvento* e = nullptr;
      if (c.EncontrarEvento(ACodigoEventoUtil, e, false))
        contribuicao = e->GetReferenciaTotal() + e->GetReferenciaTotal() * e->ValorCalculo / 100;
    }
    soma = contribuicao * ASinal;
  } else if (ACodigoTipo >= 2 && ACodigoTipo <= 22) {
    contribuicao = CalcularValorTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo) * ASinal;
    soma = contribuicao;
  }
  if (c.FUtilMemCalc && contribuicao != 0)
    MCTotalReferencia(FIDBsTotalRefer, ACodigoEventoRef, ACodigoEventoUtil, contribuicao);
  z->TotalRefer += soma;
  TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
}

bool TmoxOProced073::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, true);
  const bool dias = evento->ReferEvento == treDia;
  const TFigurasMes f = FigurasMes();
  // The rest on variable pay (Lei 605/1949 art. 7 a; TST Súmula 172): the
  // month's variable pay over its working days, paid for its rest days, both
  // by the calendar (a February has fewer working days than a 31-day month).
  // In minutes a working day weighs what a rest day does: the rest minutes
  // over the rest days.
  const std::int32_t diasNormais = f.Dias - f.DiasDSR;
  const double descanso = dias ? f.DiasDSR : f.MinutosDSR;
  const double normal = dias ? diasNormais : pl::Dividir(double(diasNormais) * f.MinutosDSR, f.DiasDSR);
  const int divisor = dias ? 1 : 60;

  const double valorDiv6 = GetTotalTipoBase(ACodigoEvento, 0, tbValoresDiv6);
  const bool seisDias = valorDiv6 > 0;
  double refTotal = 0, valTotal = 0;
  if (seisDias) {
    refTotal = GetTotalTipoBaseRef(ACodigoEvento, 0, tbValoresDiv6);
    valTotal = valorDiv6;
    SetResultadoReferencia(std::trunc(refTotal / 6));
    SetResultadoValor(valTotal / 6);
  } else {
    refTotal = GetTotalTipoBaseRef(ACodigoEvento, 0, tbValores);
    valTotal = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    SetResultadoReferencia(std::trunc(pl::Dividir(refTotal, normal) * descanso));
    SetResultadoValor(pl::Dividir(valTotal, normal) * descanso);
  }
  SetResultadoBase(pl::Dividir(GetResultadoValor(), GetResultadoReferencia() / divisor));

  if (c.FUtilMemCalc) {
    auto horas = [&](double x) { return pl::FormatarTipoData(FTipoData, x); };
    auto quantidade = [&](double x) { return dias ? std::to_string(std::int32_t(x)) : horas(x); };
    const std::string refArred = horas(double(pl::Round(refTotal)));
    SetFormulaBase("(Valor / Referência / " + std::to_string(divisor) + ")");
    SetCalculoBase("(" + pl::FloatToStr(GetResultadoValor()) + " / " + horas(double(pl::Round(GetResultadoReferencia()))) +
                   " / " + std::to_string(divisor) + ")");
    if (seisDias) {
      SetFormulaRefer("(Bs Calc Total Referência / 6)");
      SetCalculoRefer("(" + refArred + " / 6)");
      SetFormulaValor("(Bs Calc Vlrs / 6)");
      SetCalculoValor("(" + pl::FloatToStr(valTotal) + " / 6 )");
    } else {
      SetFormulaRefer(dias ? "((Bs Calc Total Referência / Total Horas Dia) * Total Dias DSR)"
                           : "((Bs Calc Total Referência / Total Horas Normais) * Total Horas DSR)");
      SetCalculoRefer("((" + refArred + " / " + quantidade(normal) + ") * " + quantidade(descanso) + ")");
      SetFormulaValor("(Bs Vlrs / Total Horas Normais * Total Horas DSR)");
      SetCalculoValor("(" + pl::FloatToStr(valTotal) + " / " + horas(normal) + " * " + horas(descanso) + ")");
    }
    if (GetResultadoValor() > 0 && FIDBsTotalRefer != 0) pl::MemCalc()->ValidarRegistroID(FIDBsTotalRefer);
  }
  // Each event opens its own group line.
  FIDBsTotalRefer = 0;
  IntegraValorAcrescentar(ACodigoEvento);
  if (GetResultadoBase() == 0) SetResultadoReferencia(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced073);
