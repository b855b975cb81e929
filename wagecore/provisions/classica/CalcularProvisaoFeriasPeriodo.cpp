// Classic vacation provision: status of the acquisition period (closing,
// settlement, one-third paid apart) and the days of vacation and bonus
// enjoyed before and in the competence.
#include <algorithm>
#include <cmath>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/provisions/classica/CalcularProvisaoApoio.h"
#include "wagecore/provisions/classica/CalcularProvisaoFerias.h"

using namespace provisao_classica;

namespace {

// Key value for Localizar: the time of day is dropped, so a period start that carries a time still
// matches a date-only column.
pl::Variant D(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

double Frac(double v) { return v - std::trunc(v); }
// Both ends count and only the date part is compared, so a vacation that starts on the last day of
// a month is still in that month.
bool NoIntervalo(pl::TDateTime d, pl::TDateTime ini, pl::TDateTime fim) {
  return pl::DateOf(d) >= pl::DateOf(ini) && pl::DateOf(d) <= pl::DateOf(fim);
}

// A missing row, a missing column and a null all read as 0. For INTEGABONOFERIAS, 0 matches none
// of the codes 2, 3 and 4; for DIASAVOFERIAS, 0 sets no minimum of days for a twelfth.
int CampoSindicato(const TCalculoContainer& c, const char* nome) {
  const pl::TnClientDataSet* s = c.curSindicato.get();
  const pl::TField* f = TemLinha(s) ? s->FindField(nome) : nullptr;
  return f == nullptr ? 0 : pl::VarToIntDef(f->Value(), 0);
}

// The "not exists" empties the whole result when the period has a receipt of type 7, so both day
// counts of SomarDiasGozados then become 0.
const char* const kSqlRecibosPeriodo =
    "select RF.CodigoEmpresa, RF.CodigoFuncContr, P.DataInicial, P.DataFinal, RF.DataInicialFerias, "
    "RF.DataFinalFerias, RF.DiasFerias, RF.DiasAbono, RF.DiasAbono as DiasAbono2, RF.DataAbono, RF.DiasRemun, "
    "RF.SeqReciboFerias, RF.ConcessaoAbono, RF.TipoRecibo from ReciboFerias RF join PeriodoAquis P "
    "on P.CodigoEmpresa = RF.CodigoEmpresa and P.CodigoFuncContr = RF.CodigoFuncContr "
    "and P.DataInicial = RF.DataInicial where RF.CodigoEmpresa = :CodigoEmpresa "
    "and RF.CodigoFuncContr = :CodigoFuncContr and RF.DataInicial = :DataInicialPerAquis "
    "and RF.SeqReciboFerias = 1 and not exists (select 1 from ReciboFerias R7 "
    "where R7.CodigoEmpresa = RF.CodigoEmpresa and R7.CodigoFuncContr = RF.CodigoFuncContr "
    "and R7.DataInicial = RF.DataInicial and R7.TipoRecibo = 7) order by 1, 2, 3, 4";

// Brings the receipts of all the contract's periods. The order by DataInicial keeps the rows of
// one period together, which the second loop of SomarDiasPagos needs, as it stops at the first row
// of another period.
const char* const kSqlDiasFeriasPagas =
    " select DataInicial, DataInicialFerias, DataFinalFerias, DiasFerias, DiasAbono from ReciboFerias RF "
    "where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and SeqReciboFerias = 1 "
    "order by 1, 2, 3";

// The fractional days of a receipt of type 2, by the running total of the
// earlier receipts of the period.
double AjustarFracao(double dias, double acumulado, double diasRecibo, bool inicioNoMes, bool fimNoMes) {
  // The day count of a month is in calendar days, so a half day takes up a whole one. The cases
  // below put the fraction back in the month where the receipt starts or ends.
  const bool fracDias = Frac(dias) != 0;
  if (acumulado != 0) {
    // Tested before the end of the vacation, so it wins when the receipt starts and ends in the
    // same month. With 10.5 days in earlier receipts, 5 counted days become 5 - 0.5 + 1 = 5.5.
    if (Frac(acumulado) != 0 && inicioNoMes) return dias - Frac(acumulado) + 1;
    if (Frac(acumulado) != 0 && !fracDias && fimNoMes) return dias + Frac(diasRecibo) - 1;
    if (Frac(acumulado) == 0 && fracDias && fimNoMes) return dias + Frac(diasRecibo) - 1;
    return dias;
  }
  // First receipt of the period, wholly inside the month: 11 counted days of a 10.5-day receipt
  // give 11 + 0.5 - 1 = 10.5. If it began in an earlier month, the next line only takes off the
  // fraction: 6 becomes 5.5.
  if (Frac(diasRecibo) != 0 && inicioNoMes && fimNoMes) return dias + Frac(diasRecibo) - 1;
  if (Frac(diasRecibo) != 0 && fimNoMes) return dias - Frac(diasRecibo);
  return dias;
}

}  // namespace

// ---- Readers -------------------------------------------------------------------------------------

pl::TDateTime TCalcularProvisaoFerias::DataFinalPeriodoAquisRecibo() const {
  // The column is read by position, so the select list of the receipt cursor can't be reordered
  // without changing the index here and in SituacaoPeriodoAquis. The result 0 compares as earlier
  // than any real period end.
  const pl::TnClientDataSet* r = FContainer.curReciboFerias.get();
  if (!TemLinha(r) || r->FieldCount() <= 16 || r->Fields(16)->IsNull()) return 0;
  return pl::DateOf(r->Fields(16)->AsDateTime());
}

int TCalcularProvisaoFerias::SituacaoPeriodoAquis() const {
  const pl::TnClientDataSet* r = FContainer.curReciboFerias.get();
  // GetFecharProvisao keeps the provision open for any code up to 1, so this 0 has the same effect
  // as an open period.
  if (!TemLinha(r) || r->FieldCount() <= 17) return 0;
  return pl::VarToIntDef(r->Fields(17)->Value(), 0);
}

bool TCalcularProvisaoFerias::PorAvos() const {
  const pl::TnClientDataSet* tc = FContainer.FcurTipoContrato.get();
  const pl::TField* f = TemLinha(tc) ? tc->FindField("ProporcCalculoFeriasDia") : nullptr;
  // Twelfths are the default: only the value "1" turns them off, and a missing contract type or
  // column counts as twelfths.
  return f == nullptr || pl::Trim(f->AsString()) != "1";
}

bool TCalcularProvisaoFerias::NaoDemitido() const { return FContainer.FDataDemFunc == 0; }

// ---- Status of the acquisition period -------------------------------------------------------------

bool TCalcularProvisaoFerias::GetFecharProvisao() {
  const TCalculoContainer& c = FContainer;
  // Comes before the receipt is read, so a forced closing works even without a receipt row.
  if (FForcarFecham) return true;
  const int situacao = SituacaoPeriodoAquis();
  if (situacao <= 1) return false;
  // Read from the row the cursor is on. With no row the date is 0, which passes the test against
  // FDataFinal: no vacation is pending.
  const pl::TDateTime fimUltimasFerias =
      TemLinha(FReciboFeriasPagas.get()) ? Data(*FReciboFeriasPagas, "DataFinalFerias") : 0.0;
  const bool ultimasFeriasNoPeriodo = pl::DateOf(fimUltimasFerias) <= pl::DateOf(c.FDataFinal);
  if (!TemAvosProximoMes() && ultimasFeriasNoPeriodo) return true;
  // These tests compare the paid days stored in the provision data, so CalcularDiasPagoAnterior
  // has to run before this method.
  if (EhPeriodoAquisitivoDireitoQuitadoPorAntecipacao() ||
      EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetOuAnt())
    return true;
  // Codes 3 and 8 are decided here alone: even a finished period stays open unless it has vacation
  // receipts and FFuncDem is set.
  if (situacao == 3 || situacao == 8) return FFeriasNaCompetencia && FFuncDem;
  const bool terminou = DataFinalPeriodoAquisRecibo() <= pl::DateOf(c.FDataFinal);
  if (situacao >= 4 && situacao <= 6) return terminou;
  // Reached by code 2, code 7 and those above 8, which need all three conditions, while codes 4 to
  // 6 need only the end of the period.
  return terminou && FFeriasNaCompetencia && ultimasFeriasNoPeriodo;
}

bool TCalcularProvisaoFerias::TemAvosProximoMes() {
  const TCalculoContainer& c = FContainer;
  const pl::TDateTime fim = DataFinalPeriodoAquisRecibo();
  // The period runs past the same day of the next month, so no day count is needed.
  if (pl::IncMonth(pl::DateOf(c.FDataFinal), 1) < fim) return true;
  // Days of the period's last month up to its end, against the union's minimum. With a minimum of
  // 15, a period ending on the 20th has 20 days and gives a twelfth; one ending on the 10th has 10
  // and gives none.
  return CampoSindicato(c, "DIASAVOFERIAS") <= fim - pl::StartOfTheMonth(fim) + 1;
}

bool TCalcularProvisaoFerias::FoiParceladoUmTercoFerias() {
  const TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* r = FCurReciboFeriasSemPgtoUmTerco.get();
  if (r == nullptr || !r->Active() ||
      !container_busca::Localizar(*r, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis)}))
    return false;
  // Localizar stops on a first matching row and the walk ends at the first row with another key,
  // so the cursor must be sorted by company, contract and period start. The walk also leaves the
  // cursor on another row.
  for (; !r->Eof(); r->Next()) {
    if (Inteiro(*r, "CodigoEmpresa") != c.FCodigoEmpresa || Inteiro(*r, "CodigoFuncContr") != c.FCodigoFuncContr ||
        pl::DateOf(Data(*r, "DataInicial")) != pl::DateOf(c.FDataInicioPerAquis))
      break;
    // The start month is compared, not the day: with FDataInicial on 1 May, a vacation from 20 May
    // counts and one from 2 June doesn't.
    if (pl::StartOfTheMonth(Data(*r, "DataInicialFerias")) <= pl::DateOf(c.FDataInicial)) return true;
  }
  return false;
}

// Same walk as FoiParceladoUmTercoFerias, but over the receipts with a later one-third and by
// payment month: a payment on 25 May counts for a date of 1 May.
bool TCalcularProvisaoFerias::ExisteReciboPagamentoUmTercoFerias(pl::TDateTime data) {
  const TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* r = FCurReciboFeriasComPgtoUmTercoPosterior.get();
  if (r == nullptr || !r->Active() ||
      !container_busca::Localizar(*r, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis)}))
    return false;
  for (; !r->Eof(); r->Next()) {
    if (Inteiro(*r, "CodigoEmpresa") != c.FCodigoEmpresa || Inteiro(*r, "CodigoFuncContr") != c.FCodigoFuncContr ||
        pl::DateOf(Data(*r, "DataInicial")) != pl::DateOf(c.FDataInicioPerAquis))
      break;
    if (pl::StartOfTheMonth(Data(*r, "DataPgto")) <= pl::DateOf(data)) return true;
  }
  return false;
}

bool TCalcularProvisaoFerias::PeriodoAquisitivoQuitadoPorAfastamento() {
  const TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* q = c.FcurPeriodoAquisQuitadoAfastamento.get();
  // The mere presence of a row for this period settles it; a cursor that is null or closed answers
  // false.
  return q != nullptr && q->Active() &&
         container_busca::Localizar(*q, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis)});
}

bool TCalcularProvisaoFerias::EhPeriodoAquisitivoDireito12AvosComPgtoParcialCompetAnterior() {
  const TCalculoContainer& c = FContainer;
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  // True while days remain to be paid after an earlier partial payment, once the period's last
  // month has begun by FCompet. With 30 days of right and 10 paid before, 10 more in the
  // competence keep it true (20 < 30), and 20 more make it false.
  return PorAvos() && FDiasDireito > 0 && d.DiasPgtoCompetAnt > 0 &&
         pl::StartOfTheMonth(c.FDataFinalPerAquis) <= pl::DateOf(c.FCompet) &&
         FDiasDireito > d.DiasPgtoCompetAnt + d.DiasPgtoCompet && NaoDemitido();
}

bool TCalcularProvisaoFerias::EhPeriodoAquisitivoDireitoQuitadoPorAntecipacao() {
  const TCalculoContainer& c = FContainer;
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  const int situacao = SituacaoPeriodoAquis();
  if (situacao != 2 && situacao != 7) return false;
  const pl::TDateTime fimUltimasFerias =
      TemLinha(FReciboFeriasPagas.get()) ? Data(*FReciboFeriasPagas, "DataFinalFerias") : 0.0;
  // The last vacation must have ended by the day the period starts, and the paid days must reach
  // the right without absences, not the reduced one. A one-third paid apart holds the settlement
  // back until its receipt exists.
  return pl::DateOf(fimUltimasFerias) <= pl::DateOf(c.FDataInicioPerAquis) && PorAvos() &&
         d.DiasPgtoCompetAnt + d.DiasPgtoCompet >= FMaxDiasDireito &&
         !(FoiParceladoUmTercoFerias() && !FTemReciboPagamentoUmTercoFerias);
}

bool TCalcularProvisaoFerias::EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetAnt() {
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  // Counts only days paid before the competence, and the equality is exact: with 24 days of right
  // after absences, 24 paid before match, while 23.5 or 25 don't.
  return FDiasFaltas > 0 && PorAvos() && FDiasDireitoConsiderandoFalta > 0 &&
         d.DiasPgtoCompetAnt == FDiasDireitoConsiderandoFalta && NaoDemitido();
}

bool TCalcularProvisaoFerias::EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetOuAnt() {
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  // Unlike the test above, days of the competence count too, so 14 before and 10 now reach a right
  // of 24. GetFecharProvisao uses this one.
  return FDiasFaltas > 0 && PorAvos() && FDiasDireitoConsiderandoFalta > 0 &&
         d.DiasPgtoCompetAnt + d.DiasPgtoCompet == PegarDiasDireitoConsiderandoFaltas() && NaoDemitido();
}

bool TCalcularProvisaoFerias::EhPeriodoAquisitivoDireitoQuitadoComPagamento13Aberto() {
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  if (FTemReciboPagamentoUmTercoFerias) return false;
  // With this flag the accrued days may still be below the right after absences: 27.5 accrued, 30
  // of right and 30 paid before match. Without it all three must be equal. GetFecharProvisao is
  // called in both branches, so it must not call this method in turn.
  if (FTemDireitoAvoFerias)
    return GetFecharProvisao() && FoiParceladoUmTercoFerias() && FDiasDireitoConsiderandoFalta >= FDiasDireito &&
           FDiasDireitoConsiderandoFalta == d.DiasPgtoCompetAnt;
  return GetFecharProvisao() && FoiParceladoUmTercoFerias() && FDiasDireitoConsiderandoFalta == FDiasDireito &&
         FDiasDireito == d.DiasPgtoCompetAnt;
}

// ---- Days enjoyed ---------------------------------------------------------------------------------

void TCalcularProvisaoFerias::CalcularDiasPagoAnterior() {
  const TCalculoContainer& c = FContainer;
  // Must be set before the query runs or is refreshed, since the period start is one of its
  // parameters. The value stays in FParametros afterwards.
  FParametros.ParamByName("DataInicialPerAquis").SetAsDate(pl::DateOf(c.FDataInicioPerAquis));
  if (FReciboFeriasPagasAnt && FReciboFeriasPagasAnt->Active())
    pl::RefreshSQL(*FReciboFeriasPagasAnt, FParametros);
  else
    FReciboFeriasPagasAnt = pl::ExecutarSQL(kSqlRecibosPeriodo, FParametros);
  SomarDiasGozados(*FReciboFeriasPagasAnt);
}

void TCalcularProvisaoFerias::SomarDiasGozados(pl::TnClientDataSet& recibos) {
  TCalculoContainer& c = FContainer;
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  const pl::TDateTime compet = pl::DateOf(c.FCompet);
  const bool demitido = !NaoDemitido();
  const int integAbono = CampoSindicato(c, "INTEGABONOFERIAS");
  double gozoAnt = 0, abonoAnt = 0, gozoCompet = 0, abonoCompet = 0, totalFerias = 0, totalAbono = 0;

  for (recibos.First(); !recibos.Eof(); recibos.Next()) {
    const pl::TDateTime inicioFerias = pl::DateOf(Data(recibos, "DataInicialFerias"));
    // Vacations that start in a month after FCompet count neither as earlier days nor as days of
    // the competence.
    if (pl::StartOfTheMonth(inicioFerias) > compet) continue;
    const double diasFerias = Numero(recibos, "DiasFerias");
    const double diasAbono = Numero(recibos, "DiasAbono");
    const double diasRemun = Numero(recibos, "DiasRemun");
    const pl::TDateTime dataAbono = pl::DateOf(Data(recibos, "DataAbono"));
    const int tipoRecibo = Inteiro(recibos, "TipoRecibo");
    const pl::TDateTime fimFeriasRecibo = pl::DateOf(Data(recibos, "DataFinalFerias"));

    // The fraction of DiasRemun pushes a half day onto a full calendar day: 10.5 vacation days
    // with 10.5 paid days end at start + 10, which is 11 dates. AjustarFracao takes the surplus
    // off for type 2.
    pl::TDateTime fimFerias =
        static_cast<double>(pl::Round(inicioFerias + diasFerias + Frac(diasRemun) - 1));
    const pl::TDateTime fimAbono = dataAbono + static_cast<double>(pl::Round(diasAbono)) - 1;
    pl::TDateTime inicioGozo = inicioFerias;
    // A bonus that starts with the vacation is taken first. With 10 bonus days from 1 May and 20
    // vacation days, enjoyment runs from 11 to 30 May.
    if (dataAbono == inicioFerias) {
      inicioGozo = dataAbono + diasAbono;
      fimFerias = inicioGozo + diasFerias - 1;
    }
    const std::vector<pl::TDateTime> desconsiderar =
        c.PegarDatasDesconsiderar(c.FDataInicioPerAquis, inicioGozo, 1);
    // The end is frozen for the test, so a day added for one date can't bring further dates into
    // the range. A vacation from 1 to 20 May with one such date on the 10th ends on the 21st, and
    // the month loop takes that day off again in May.
    const pl::TDateTime fimSemDescontos = fimFerias;
    for (pl::TDateTime dd : desconsiderar)
      if (NoIntervalo(dd, inicioFerias, fimSemDescontos)) fimFerias += 1;

    // The months run up to the end date stored in the receipt, not the one computed above.
    for (pl::TDateTime mes = pl::StartOfTheMonth(inicioFerias); pl::DateOf(pl::EndOfTheMonth(fimFeriasRecibo)) > mes;
         mes = pl::IncMonth(mes, 1)) {
      const pl::TDateTime fimMes = pl::DateOf(pl::EndOfTheMonth(mes));
      double gozo = c.CalcularDiasDeFeriasNoMes(mes, fimMes, inicioGozo, fimFerias);
      double abono = diasAbono > 0 ? c.CalcularDiasDeFeriasNoMes(mes, fimMes, dataAbono, fimAbono) : 0;
      for (pl::TDateTime dd : desconsiderar)
        if (NoIntervalo(dd, inicioFerias, fimFerias) && NoIntervalo(dd, mes, fimMes)) gozo -= 1;
      // Only type 2 carries fractions from receipt to receipt, so only it uses the running totals.
      if (tipoRecibo == 2) {
        gozo = AjustarFracao(gozo, totalFerias, diasFerias, NoIntervalo(inicioFerias, mes, fimMes),
                             NoIntervalo(fimFerias, mes, fimMes));
        if (diasAbono > 0)
          abono = AjustarFracao(abono, totalAbono, diasAbono, NoIntervalo(dataAbono, mes, fimMes),
                                NoIntervalo(fimAbono, mes, fimMes));
      }
      // After a dismissal, the bonus days that go past the end of the month are counted in this
      // month.
      if (demitido && diasAbono > 0 && fimAbono > fimMes)
        abono = c.CalcularDiasDeFeriasNoMes(mes, fimAbono, dataAbono, fimAbono);
      const bool competNoMes = NoIntervalo(compet, mes, fimMes);
      // In the month of FCompet the union's code can bring in the whole bonus: code 2 where
      // enjoyment starts, 3 where it ends or on dismissal, 4 where the bonus starts. With code 4,
      // a 10-day bonus from 26 May counts as 10 in May, not just the part that falls there.
      if (diasAbono > 0 && competNoMes) {
        if ((integAbono == 2 && NoIntervalo(inicioGozo, mes, fimMes)) ||
            (integAbono == 3 && (NoIntervalo(fimFerias, mes, fimMes) || demitido)) ||
            (integAbono == 4 && NoIntervalo(pl::StartOfTheMonth(dataAbono), mes, fimMes)))
          abono = diasAbono;
      }
      // Months after FCompet match neither branch, so their days are dropped.
      if (competNoMes) {
        gozoCompet += gozo;
        abonoCompet += abono;
      } else if (compet > mes) {
        gozoAnt += gozo;
        abonoAnt += abono;
      }
    }
    // Added only after the receipt's months are done, because AjustarFracao must see the total of
    // the earlier receipts alone.
    if (tipoRecibo == 2) {
      totalFerias += diasFerias;
      totalAbono += diasAbono;
    }
  }
  // Assigned, not added, so running the count again doesn't double the days.
  d.DiasPgtoCompetAnt = gozoAnt + abonoAnt;
  d.DiasPgtoCompet = gozoCompet + abonoCompet;
}

void TCalcularProvisaoFerias::CalculaDiasPagoNaCompet() {
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  d.DiasPagos = 0;
  // PagoAnt and Pago must be filled in before this call. With nothing paid, DiasPagos stays 0 and
  // FFeriasNaCompetencia keeps its former value, as SomarDiasPagos isn't reached.
  if (!(d.PagoAnt + d.Pago > 0)) return;
  if (FDiasFeriasPagas && FDiasFeriasPagas->Active())
    pl::RefreshSQL(*FDiasFeriasPagas, FParametros);
  else
    FDiasFeriasPagas = pl::ExecutarSQL(kSqlDiasFeriasPagas, FParametros);
  SomarDiasPagos(*FDiasFeriasPagas);
}

void TCalcularProvisaoFerias::SomarDiasPagos(pl::TnClientDataSet& recibos) {
  const TCalculoContainer& c = FContainer;
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  const pl::TDateTime inicioPer = pl::DateOf(c.FDataInicioPerAquis);
  // Becomes true with any first receipt of the period, even one whose vacation starts after
  // FDataFinal, because the date filter comes only in the next loop. GetFecharProvisao depends on
  // it.
  FFeriasNaCompetencia = false;
  for (recibos.First(); !recibos.Eof(); recibos.Next()) {
    if (pl::DateOf(Data(recibos, "DataInicial")) == inicioPer) {
      FFeriasNaCompetencia = true;
      break;
    }
  }
  const int integAbono = CampoSindicato(c, "INTEGABONOFERIAS");
  // Goes on from the row the search stopped at. DiasPagos is added to and not reset here, so the
  // caller has to zero it.
  for (; !recibos.Eof() && pl::DateOf(Data(recibos, "DataInicial")) == inicioPer; recibos.Next()) {
    if (pl::DateOf(Data(recibos, "DataInicialFerias")) > pl::DateOf(c.FDataFinal)) continue;
    const pl::TDateTime fimFerias = pl::DateOf(Data(recibos, "DataFinalFerias"));
    const double diasAbono = Numero(recibos, "DiasAbono");
    double excesso = 0;
    // The period ends at the last moment of its last day: the days after it.
    if (fimFerias > pl::DateOf(c.FDataFinal) && !FFuncDem) excesso = std::trunc(fimFerias - pl::DateOf(c.FDataFinal));
    // A 20-day vacation from 21 May to 9 June, with FDataFinal on 31 May, has an excess of 9 and
    // adds 11 days.
    d.DiasPagos += Numero(recibos, "DiasFerias") + diasAbono - excesso;
    // Code 2 gives back the part of the excess that the bonus covers: with 10 bonus days in the
    // same case, 20 + 10 - 9 = 21, plus 9, makes 30.
    if (integAbono == 2) d.DiasPagos += diasAbono <= excesso ? diasAbono : excesso;
  }
}
