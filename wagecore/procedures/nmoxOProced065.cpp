/*
 * Spreads the event's base amounts over the rest and holidays of the month. The company setting
 * and whether the employee is monthly decide if it applies; otherwise the zeros set at the start
 * remain. CalcularTipo adds the reference of a base event beside its value and opens the memory
 * group whose id ExecutarInterno validates and then resets, so the totals are fetched before that
 * id is used.
 */
#include "wagecore/procedures/nmoxOProced065.h"

#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/nmoxOProced082Apoio.h"

namespace {

constexpr int kCfgSepDsrHrMensFer = 22;

// A situation that was not created counts as zero minutes.
double Minutos(const std::unique_ptr<TDadosSituacao>& h) { return h ? h->GetTotalHoras() : 0; }

}  // namespace

void TmoxOProced065::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) {
  TCalculoContainer& c = *Container;
  const int tipoAula = GetCodigoProfTipoAula();
  TSomaTipo* total = c.EncontrarTipo(ACodigoEventoRef, tipoAula, ACodigoTipo);
  double parte = 0;
  // Types 1, 96 and 97 take the base event's full reference, types 2 to 23 the part
  // CalcularValorTipo returns, and other types add nothing.
  if (ACodigoTipo == 1 || ACodigoTipo == 96 || ACodigoTipo == 97) {
    if (c.FUtilCalcProfNovo && tipoAula > 0) {
      TEventoTipoAula* e = nullptr;
      c.EncontrarEventoTipoAula(ACodigoEventoUtil, tipoAula, e, false);
      parte = e->Referencia;
    } else {
      TDadosEvento* e = nullptr;
      c.GetEvento(ACodigoEventoUtil, e);
      parte = e->GetReferenciaTotal();
    }
  } else if (ACodigoTipo >= 2 && ACodigoTipo <= 23) {
    parte = CalcularValorTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo);
  }
  // A negative sign makes the event reduce both the total and the memory group.
  parte *= ASinal;
  total->TotalRefer += parte;
  if (c.FUtilMemCalc && parte != 0) {
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    // The first part other than zero opens the group line; later ones hang under it and change its
    // amount.
    if (FIDBsTotalRefer == 0) FIDBsTotalRefer = m.AddMemCalc(0, "Total Referência", 0, 3, m.IdEvento, 1, 2, 1);
    m.AddMemCalc(0, proced082::LinhaEvento(c, ACodigoEventoUtil), parte, 1, FIDBsTotalRefer, 1, 1, 1);
    m.AtualizarValor(FIDBsTotalRefer, parte, true);
  }
  TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
}

bool TmoxOProced065::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  SetResultadoBase(0);
  SetResultadoReferencia(0);
  SetResultadoValor(0);
  const int separar = container_linhas::Int(c.FcurCfgEmpresaMox, kCfgSepDsrHrMensFer);
  const bool mensalista = c.GetEhMensalista();
  // Setting 4 covers everyone, 5 the monthly employees and 6 the others.
  if (separar == 4 || (separar == 5 && mensalista) || (separar == 6 && !mensalista)) {
    TDadosEvento* evento = nullptr;
    c.EncontrarEvento(ACodigoEvento, evento, true);
    const bool dia = evento->ReferEvento == treDia;
    const bool mesInteiro = evento->ValorCalculo == 30;
    double n, h, u;
    if (dia) {
      n = c.FPreCalculo->FTotalDiaNormal;
      h = c.FPreCalculo->FTotalDiaDSRFeriado;
      u = 1;
    } else {
      n = Minutos(c.FHorasNormais);
      h = Minutos(c.FDSRFeriados);
      u = 60;
    }
    // VALORCALCULO 30 divides by the whole month: normal plus rest-and-holiday
    // days, or, for hour references, normal plus rest-and-holiday minutes.
    if (mesInteiro) n += h;
    const double totalRefer = GetTotalTipoBaseRef(ACodigoEvento, 0, tbValores);
    const double totalValor = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    // In hours, 1200 reference minutes and a value of 300, over 9600 normal and 1920 rest minutes,
    // give 240 minutes and 60; 60 / (240 / 60) leaves an hourly base of 15. The reference is cut
    // to a whole number, while the value comes from the uncut share.
    double ref = std::trunc(pl::Dividir(totalRefer, n) * h);
    double valor = pl::Dividir(totalValor, n) * h;
    double base = pl::Dividir(valor, ref / u);
    if (memoria) {
      auto qtd = [&](double v) { return dia ? pl::FloatToStr(v) : pl::FormatarTipoData(FTipoData, v); };
      SetFormulaBase("(Valor / Referência / " + pl::FloatToStr(u) + ")");
      SetCalculoBase("(" + pl::FloatToStr(valor) + " / " + qtd(std::round(ref)) + " / " + pl::FloatToStr(u) + ")");
      SetFormulaRefer(dia ? "((Bs Calc Total Referência / Total Horas Dia) * Total Dias DSR Feriado)"
                          : "((Bs Calc Total Referência / Total Horas Normais) * Total Horas DSR Feriado)");
      SetFormulaValor(dia ? "((Bs Calc Vlrs / Total Horas Dia) * Total Dias DSR Feriado)"
                          : "((Bs Calc Vlrs / Total Horas Normais) * Total Horas DSR Feriado)");
      SetCalculoRefer("((" + qtd(totalRefer) + " / " + qtd(n) + ") * " + qtd(h) + ")");
      SetCalculoValor("((" + pl::FloatToStr(totalValor) + " / " + qtd(n) + ") * " + qtd(h) + ")");
    }
    if (!dia) {
      // Hour references also earn the hourly base amounts over the rest minutes left after
      // absences and suspension: 1800 - 600 leaves 1200, so an amount of 20 adds 20 * (1200 / 60)
      // = 400. The reference grows only when such an amount exists.
      const double h2 = Minutos(c.FDSRFeriados) - Minutos(c.FDSRFalta) - Minutos(c.FDSRSuspensao);
      const double b = GetTotalTipoBase(ACodigoEvento, 0, tbBases);
      base += b;
      if (b > 0) ref += h2;
      valor += b * (h2 / 60);
      if (memoria) {
        // Appended to the texts set above, so this block has to follow them.
        SetFormulaBase(GetFormulaBase() + "(Bs Calc Bases)");
        SetCalculoBase(GetCalculoBase() + "(" + pl::FloatToStr(b) + ")");
        SetFormulaRefer(GetFormulaRefer() + "(Total Horas DSR Feriado - Total Horas Faltas DSR)");
        SetCalculoRefer(GetCalculoRefer() + "(" + pl::FloatToStr(h2) + ")");
        SetFormulaValor(GetFormulaValor() + "(Bs Calc Bases * (Total Horas DSR Feriado - Total Horas Faltas DSR / 60))");
        SetCalculoValor(GetCalculoValor() + "(" + pl::FloatToStr(b) + " * (" + pl::FloatToStr(h2) + " / 60))");
      }
    }
    if (memoria && valor > 0 && FIDBsTotalRefer != 0) pl::MemCalc()->ValidarRegistroID(FIDBsTotalRefer);
    if (base == 0) ref = 0;
    SetResultadoBase(base);
    SetResultadoReferencia(ref);
    SetResultadoValor(valor);
  }
  // The group line belongs to this event only, whether or not it applied.
  FIDBsTotalRefer = 0;
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced065);
