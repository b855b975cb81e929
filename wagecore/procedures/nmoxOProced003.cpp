/*
 * Base events' values and references are spread over normal time, and the part that falls on rest
 * time becomes the result. CalcularTipo adds each signed reference to TotalRefer and then lets
 * TmoxOProcedBase do its own part. ExecutarInterno takes one of three ways: ExecutarProfessor for
 * the teacher calculation, one sixth when the tbValoresDiv6 total is positive, or rest time over
 * normal time. FIDBsTotalRefer ties the steps together, carrying the memory line's id from the
 * accumulation to the end of the execution, where it is reset.
 */
#include "wagecore/procedures/nmoxOProced003.h"

#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

namespace {
constexpr int kEvRefer = 4;
constexpr int kFormatoMinutos = 60;
}  // namespace

TmoxOProced003::TmoxOProced003() : TmoxOProcedBaseDSRComHE() { FIDBsTotalRefer = 0; }

// The type code decides what counts as reference: 1 and 95 to 97 weigh the event's own reference,
// 2 to 22 take the result of CalcularValorTipo, and other codes add zero. The inherited call at
// the end runs in every case.
void TmoxOProced003::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) {
  TCalculoContainer& c = *Container;
  TSomaTipo* z = c.EncontrarTipo(ACodigoEventoRef, GetCodigoProfTipoAula(), ACodigoTipo);
  double valor = 0;
  if (ACodigoTipo == 1 || (ACodigoTipo >= 95 && ACodigoTipo <= 97)) {
    // Weighted reference: the hours raised by their percentage. In a class
    // type, the class type's hours with the event's own percentage.
    double r = 0;
    if (GetEhCalculoEventoProf()) {
      TEventoTipoAula* e = nullptr;
      // An event that is not found leaves r at zero, so it adds nothing to the total.
      if (c.EncontrarEventoTipoAula(ACodigoEventoUtil, GetCodigoProfTipoAula(), e, false)) r = e->Referencia;
    } else {
      TDadosEvento* e = nullptr;
      if (c.EncontrarEvento(ACodigoEventoUtil, e, false)) r = e->GetReferenciaTotal();
    }
    const double p = ValorCalculoEvento(ACodigoEventoUtil);
    // A reference of 600 at 50 percent weighs 600 + 600 * 50 / 100 = 900.
    valor = r + r * p / 100;
  } else if (ACodigoTipo >= 2 && ACodigoTipo <= 22) {
    valor = CalcularValorTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo);
  }
  // The sign is applied before both the total and the memory line, so a negative ASinal subtracts
  // and the memory shows the same signed amount.
  valor *= ASinal;
  z->TotalRefer += valor;
  if (c.FUtilMemCalc && valor != 0) MCTotalReferencia(FIDBsTotalRefer, ACodigoEventoRef, ACodigoEventoUtil, valor);
  // The qualified call goes straight to TmoxOProcedBase, passing over any override in
  // TmoxOProcedBaseDSRComHE.
  TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
}

void TmoxOProced003::ExecutarProfessor(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  double semanal = 0, dsr = 0;
  std::string textoSemanal, textoDSR;
  IndicesTipoAula(semanal, dsr, textoSemanal, textoDSR);
  const double refTotal = GetTotalTipoBaseRef(ACodigoEvento, 0, tbValores);
  // Only the reference loses its fraction. With indices 6 and 1, a reference total of 1000 becomes
  // 166, while a base of 1000 pays 166.67 below.
  SetResultadoReferencia(std::trunc(refTotal / semanal * dsr));
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  SetResultadoBase(base);
  SetResultadoValor(base / semanal * dsr);
  if (c.FUtilMemCalc) {
    SetFormulaBase("(Vlr Base)");
    SetCalculoBase("(" + pl::FloatToStr(base) + ")");
    SetFormulaRefer("((Bs Calc Total Referência * Índice DSR)");
    SetCalculoRefer("((" + pl::FormatarTipoData(FTipoData, double(pl::Round(refTotal))) + " / " + textoSemanal +
                    ") * " + textoDSR + ")");
    SetFormulaValor("(Bs Vlrs * Índice DSR)");
    SetCalculoValor("((" + pl::FloatToStr(base) + " / " + textoSemanal + ") * " + textoDSR + ")");
  }
}

bool TmoxOProced003::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  if (c.FUtilCalcProfNovo) {
    ExecutarProfessor(ACodigoEvento);
  } else {
    TDadosEvento* evento = nullptr;
    c.EncontrarEvento(ACodigoEvento, evento, true);
    // The unit is chosen here for everything that follows: events with treDia count days, the
    // others count minutes. The divisor later turns the reference into the unit the base is quoted
    // in, 1 for days and 60 for hours.
    const bool dias = evento->ReferEvento == treDia;
    int normal = 0, descanso = 0, divisor = 0;
    if (dias) {
      const TmoxOPreCalculo& pre = *c.FPreCalculo;
      normal = int(pre.FTotalDiaNormal) - int(pre.FTotalDiaNormalPerdeDSR);
      descanso = int(pre.FTotalDiaDSR) + int(pre.FTotalDiaDSRFeriado) - int(pre.FTotalDiaDSRPerde);
      divisor = 1;
    } else {
      // Situation 116 is taken out of the normal time here and added to the rest time below, so
      // changing it in one sum without the other would count those minutes twice or lose them.
      normal = MinutosSituacao(tntsTrabalhando) + MinutosSituacao(72) + MinutosSituacao(91) -
               (MinutosSituacao(96) + MinutosSituacao(102) + MinutosSituacao(103) + MinutosSituacao(116));
      descanso = Minutos(c.FDSRNormal) + Minutos(c.FDSRFeriados) + MinutosSituacao(93) + MinutosSituacao(116);
      divisor = kFormatoMinutos;
    }
    // The result value holds this total for the moment, to choose the way. A positive total keeps
    // it to be divided by six; otherwise the proportional branch overwrites it.
    SetResultadoValor(GetTotalTipoBase(ACodigoEvento, 0, tbValoresDiv6));
    const bool seisDias = GetResultadoValor() > 0;
    double refTotal = 0, valTotal = 0;
    if (seisDias) {
      refTotal = GetTotalTipoBaseRef(ACodigoEvento, 0, tbValoresDiv6);
      valTotal = GetTotalTipoBase(ACodigoEvento, 0, tbValoresDiv6);
      SetResultadoReferencia(std::trunc(pl::Dividir(refTotal, 6)));
      SetResultadoValor(GetResultadoValor() / 6);
    } else {
      refTotal = GetTotalTipoBaseRef(ACodigoEvento, 0, tbValores);
      valTotal = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
      // Truncation comes after the multiplication, so only the last fraction of a minute or day is
      // dropped. A total of 1200 over 9600 normal minutes and 1920 rest minutes gives 0.125 * 1920
      // = 240.
      SetResultadoReferencia(std::trunc(pl::Dividir(refTotal, normal) * descanso));
      SetResultadoValor(pl::Dividir(valTotal, normal) * descanso);
    }
    // The base is worked back from the finished value and reference, so both must be set first. A
    // value of 480 for 240 minutes gives 480 / (240 / 60) = 120 an hour.
    SetResultadoBase(pl::Dividir(GetResultadoValor(), GetResultadoReferencia() / divisor));
    if (c.FUtilMemCalc) {
      auto n = [&](double x) { return pl::FormatarTipoData(FTipoData, x); };
      auto quant = [&](int x) { return dias ? std::to_string(x) : n(x); };
      SetFormulaBase("(Valor / Referência / " + std::to_string(divisor) + ")");
      SetCalculoBase("(" + pl::FloatToStr(GetResultadoValor()) + " / " +
                     n(double(pl::Round(GetResultadoReferencia()))) + " / " + std::to_string(divisor) + ")");
      const std::string refArred = n(double(pl::Round(refTotal)));
      if (seisDias) {
        SetFormulaRefer("(Bs Calc Total Referência / 6)");
        SetCalculoRefer("(" + refArred + " / 6)");
        SetFormulaValor("(Bs Calc Vlrs / 6)");
        SetCalculoValor("(" + pl::FloatToStr(valTotal) + " / 6 )");
      } else {
        if (dias) {
          SetFormulaRefer("((Bs Calc Total Referência / Total Horas Dia) * Total Dias DSR)");
          SetCalculoRefer("((" + refArred + " / " + std::to_string(normal) + ") * " + std::to_string(descanso) + ")");
        } else {
          SetFormulaRefer("((Bs Calc Total Referência / Total Horas Normais) * Total Horas DSR)");
          SetCalculoRefer("((" + refArred + " / " + n(normal) + ") * " + n(descanso) + ")");
        }
        SetFormulaValor("(Bs Vlrs / Total Horas Normais * Total Horas DSR)");
        SetCalculoValor("(" + pl::FloatToStr(valTotal) + " / " + quant(normal) + " * " + quant(descanso) + ")");
      }
    }
  }
  // The line is validated only for a positive value and an open line. This must come before the
  // reset, which loses the id.
  if (c.FUtilMemCalc && GetResultadoValor() > 0 && FIDBsTotalRefer != 0) m.ValidarRegistroID(FIDBsTotalRefer);
  // Each event (and each class type) opens its own group line.
  FIDBsTotalRefer = 0;
  IntegraValorAcrescentar(ACodigoEvento);
  // An event that ends with a zero base shows no reference either.
  if (GetResultadoBase() == 0) SetResultadoReferencia(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced003);
