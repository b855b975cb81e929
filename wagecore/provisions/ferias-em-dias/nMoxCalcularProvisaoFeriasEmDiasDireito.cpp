// Twelfths, absences, days of right, balance of days and status of the
// vacation provision in days.
#include <algorithm>
#include <cmath>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/shared-rules/nMoxRegrasFerias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"

using Driver = TnMoxCalcularProvisaoFeriasEmDias;
using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;

namespace {

// False for a null, closed or empty dataset, so one test covers what must hold before a cursor is
// walked or its current row is read.
bool TemLinhas(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }
// A missing field, a null and text that is not a number all read as 0, so callers cannot tell an
// absent code from a stored 0.
int Inteiro(const pl::TField* f) {
  return f == nullptr || f->IsNull() ? 0 : pl::StrToIntDef(pl::Trim(f->AsString()), 0);
}
int Inteiro(const pl::TnClientDataSet& ds, const char* nome) { return Inteiro(ds.FindField(nome)); }
// No date reads as 0, which is why dates are tested with > 0 before their month is compared.
pl::TDateTime Data(const pl::TField* f) { return f == nullptr || f->IsNull() ? 0 : f->AsDateTime(); }
pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* nome) { return Data(ds.FindField(nome)); }
double Numero(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}
// Cuts a date down to the first day of its month, so that comparing it with FCompet compares
// months and not days.
pl::TDateTime Mes(pl::TDateTime d) { return pl::StartOfTheMonth(d); }

// Receipts that settle the period by absences, and by absences on termination.
constexpr int kReciboFaltas = 4;
constexpr int kReciboFaltasRescisao = 5;

}  // namespace

// ---- Twelfths ----------------------------------------------------------------------------------

void Driver::PercorrerCursorReciboFeriasFechamento() {
  // Adds the vacation days of the closing receipts to DiasFeriasNoMes. The sum starts from what
  // the record already holds, so a second call on the same record would count the receipts twice.
  // CalcularAvosProvisao divides this total, so the walk has to come first.
  const TCalculoContainer& c = FContainer;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  pl::TnClientDataSet* ds = FCursoresProvisao->CurReciboFeriasFechamento();
  if (!TemLinhas(ds)) return;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Set anew for each receipt: only one that starts on the first day of the acquisition period
    // lets its own days into the sum below, and after the loop the flag is that of the last row.
    d.SetFecharTotais(pl::DateOf(Data(*ds, "DATAINICIAL")) == pl::DateOf(c.FDataInicioPerAquis));
    const bool rescisaoNoMes = Inteiro(*ds, "TIPORECIBO") == trRescisao && Mes(c.FDataDemFunc) >= c.FCompet;
    if ((Funcoes::HasReciboPagamentoUmTercoFerias(c, *FCursoresProvisao) || rescisaoNoMes) && d.FecharTotais())
      d.SetDiasFeriasNoMes(d.DiasFeriasNoMes() + Numero(*ds, "DIASFERIAS"));
  }
}

// Tells whether the twelfths can be derived from the days of a termination receipt. The answer is
// the one for the last row walked, and false without rows. It moves the same cursor as
// PercorrerCursorReciboFeriasFechamento and leaves it at the end.
bool Driver::CalcularAvosPelosDiasDoMesRescisao() {
  const TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* ds = FCursoresProvisao->CurReciboFeriasFechamento();
  if (!TemLinhas(ds)) return false;
  bool resultado = false;
  for (ds->First(); !ds->Eof(); ds->Next())
    resultado = !Funcoes::HasReciboPagamentoUmTercoFerias(c, *FCursoresProvisao) &&
                Inteiro(*ds, "TIPORECIBO") == trRescisao && Mes(c.FDataDemFunc) >= c.FCompet;
  return resultado;
}

int Driver::PegarDiasServicoMilitar() {
  const TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* ds = c.FcurAfastTempoServ.get();
  // Columns are read by position here, the highest being 11, so a cursor with fewer than 12 fields
  // counts as having no leave.
  if (!TemLinhas(ds) || ds->FieldCount() <= 11) return 0;
  int dias = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (Inteiro(ds->Fields(0)) != c.FCodigoEmpresa || Inteiro(ds->Fields(1)) != c.FCodigoFuncContr) continue;
    if (Inteiro(ds->Fields(11)) != 3) continue;
    // The leave is clipped to the part between the start of the acquisition period and FDataFinal,
    // so days outside that span do not count.
    const pl::TDateTime fim = std::min(Data(ds->Fields(3)), c.FDataFinal);
    const pl::TDateTime inicio = std::max(Data(ds->Fields(2)), c.FDataInicioPerAquis);
    // Both ends count, hence the + 1: a leave from 10 to 20 March gives 11 days, or 6 when the
    // period starts on 15 March. One wholly outside the span comes out at zero or below and is
    // held at 0, so it cannot reduce the other leaves.
    dias += std::max(0, static_cast<int>(pl::Trunc(fim - inicio)) + 1);
  }
  return dias;
}

int Driver::CalcularAvosFerias() {
  const TCalculoContainer& c = FContainer;
  // Dismissed in the month: the twelfths earned up to the dismissal (a
  // fraction of 15 days or more counts, CLT art. 146 sole paragraph), not
  // to the month's end.
  const pl::TDateTime fim = c.FDataDemFunc > 0 && pl::DateOf(c.FDataDemFunc) < pl::DateOf(c.FDataFinal)
                                ? c.FDataDemFunc
                                : c.FDataFinal;
  return ProcessarAvosFerias(
      regras_ferias::GetDataFinalAtual(c.FDataInicioPerAquis, c.FDataFinalPerAquis, fim),
      PegarDiasServicoMilitar());
}

// In a termination month the twelfths come from the receipt's days, but never fall below those
// counted from the dates by CalcularAvosFerias. In other months only the dates decide.
void Driver::CalcularAvosProvisao() {
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  d.SetAvos(0);
  if (CalcularAvosPelosDiasDoMesRescisao()) {
    // With 20 days in the month and 2.5 days per twelfth this gives 8; if the dates then give 9,
    // the 9 is kept.
    d.SetAvos(static_cast<int>(pl::Round(pl::Dividir(d.DiasFeriasNoMes(), GetAvosDiasFerias()))));
    const int avosFerias = CalcularAvosFerias();
    if (avosFerias > d.Avos()) d.SetAvos(avosFerias);
  }
  // Reached with 0 when there is no termination receipt to go by, or when both counts above gave
  // 0.
  if (d.Avos() == 0) d.SetAvos(CalcularAvosFerias());
}

// ---- Absences ------------------------------------------------------------------------------------

void Driver::CalcularDiasFaltasAcumuladas() {
  const TCalculoContainer& c = FContainer;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  int calculoFaltas = 0;
  pl::TnClientDataSet* cfg = c.FcurCfgEmpresaMox.get();
  if (TemLinhas(cfg) && cfg->Locate("CODIGOEMPRESA", pl::Variant(c.FCodigoEmpresa)))
    calculoFaltas = Inteiro(*cfg, "CALCULOFALTAS");
  // These settings take the absences from the informed hours instead of the cursor. A company
  // without a configuration row keeps 0 and so uses the cursor.
  if (calculoFaltas == 3 || calculoFaltas == 4 || calculoFaltas == 5) {
    d.SetDiasFaltasAcumuladas(GetDiasFaltasAcumuladasHorasInformadas());
    return;
  }
  const pl::TnClientDataSet* faltas = FCursoresProvisao->CurDiasFaltasAcumuladas();
  d.SetDiasFaltasAcumuladas(TemLinhas(faltas) ? Inteiro(*faltas, "DIASFALTASACUMULADAS") : 0);
}

void Driver::CalcularDiasLicencaRemuneradaAcumulada() {
  FDadosProvisaoFeriasEmDias->SetDiasLicencaRemunerada(
      Funcoes::GetDiasAfastamentoeLicencaRemunerada(FCursoresProvisao->CurDiasLicencaRemunerada(), FContainer));
}

void Driver::CalcularDiasAfastamentoAcumulado() {
  FDadosProvisaoFeriasEmDias->SetDiasAfastamento(
      Funcoes::GetDiasAfastamentoeLicencaRemunerada(FCursoresProvisao->CurDiasAfastamento(), FContainer));
}

void Driver::CalcularDiasAfastamentoAcrescidoPeriodo() {
  // Substituto: the shared helper of the open acquisition period — the days it adds to the period are those
  // of the leaves that push the twelfths' reference date back (military service), the days paid and bonus
  // days it is given being 0 at this point.
  FDadosProvisaoFeriasEmDias->SetDiasAfastamentoAcresPeriodo(PegarDiasServicoMilitar());
}

// ---- Days ----------------------------------------------------------------------------------------

void Driver::CalcularDiasDireitoCompet() {
  // The check sees only the record, so the absences, leaves and twelfths must already be set there
  // when this runs.
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  if (!Funcoes::IsValidDiasFaltasAcumuladasEDiasAfastamentoEDiasLicenca(d)) {
    d.SetDiasDireitoCompet(0);
    return;
  }
  // The fraction is kept: 7 twelfths of a 30-day right give 7 * 2.5 = 17.5 days.
  d.SetDiasDireitoCompet(d.Avos() * (GetDiasDireitoFerias() / 12));
}

void Driver::CalcularDiasAdquiridosCompet() {
  // Needs the right of the month already calculated. With 17.5 days for 7 twelfths it sets 2.5,
  // even if the earlier count was 5. When no twelfth was gained the field keeps its value; with an
  // earlier count of 0 or more, the test also keeps the divisor above 0.
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  // One twelfth's worth of days, however many twelfths were gained.
  if (PegarAvosCompetAnterior() < d.Avos()) d.SetDiasAdquiridosCompet(d.DiasDireitoCompet() / d.Avos());
}

void Driver::CalcularDiasSaldoCompet() {
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  // The balance already in the record stays untouched in this case.
  if (Funcoes::HasDataInicialFeriasMaiorQueRescisao(FContainer, *FCursoresProvisao)) return;
  // Without any right the balance is 0, not the negative of the days paid.
  if (d.DiasDireitoCompet() == 0) {
    d.SetDiasSaldoCompet(0);
    return;
  }
  // A right of 17.5 with 10 days paid leaves 7.5. Days taken ahead make it negative: 17.5 less 20
  // is -2.5. All four paid counts must be set before.
  d.SetDiasSaldoCompet(d.DiasDireitoCompet() - (d.DiasPagosCompetAnteriores() + d.DiasAbonoCompetAnteriores() +
                                                d.DiasPagosCompet() + d.DiasAbonoPagosCompet()));
}

void Driver::AjustarDiasSaldoNegativo() {
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  // While the acquisition period runs, a negative balance stays, since later twelfths can still
  // cover it. Once the period's end is reached nothing more is earned, so -2.5 becomes 0.
  if (d.DiasSaldoCompet() < 0 && pl::DateOf(FContainer.FDataFinal) >= pl::DateOf(FContainer.FDataFinalPerAquis))
    d.SetDiasSaldoCompet(0);
}

// ---- Status --------------------------------------------------------------------------------------

void Driver::CalcularStatus() {
  const TCalculoContainer& c = FContainer;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  const pl::TnClientDataSet* st = FCursoresProvisao->CurStatusProvisao();
  const bool temStatus = TemLinhas(st);
  const int tipo = temStatus ? Inteiro(*st, "TIPORECIBO") : 0;
  const pl::TDateTime dataResc = temStatus ? Data(*st, "DATARESC") : 0;

  // Open unless a case below applies. The first match wins, so the order is the precedence: a
  // termination outranks absences, and a long leave outranks collective vacation. The balance
  // comes last and settles the period only once its end is reached, so a zero balance halfway
  // leaves it open.
  d.SetStatus(spAberto);
  if (temStatus && tipo == trRescisao && dataResc > 0 && Mes(dataResc) <= c.FCompet)
    d.SetStatus(spQuitadoRescisao);
  else if (temStatus && tipo == kReciboFaltas)
    d.SetStatus(spQuitadoFaltas);
  else if (Funcoes::IsDiasAfastamentoMaiorQue6Meses(d))
    d.SetStatus(spQuitadoAfastMaiorSeisMeses);
  else if (Funcoes::IsDiasLicencaRemuneradaMaiorQue30Dias(d))
    d.SetStatus(spQuitadoLicRemunMaiorTrintaDias);
  else if (temStatus && tipo == trColetivas)
    d.SetStatus(spQuitadoColetivas);
  else if (temStatus && tipo == kReciboFaltasRescisao &&
           pl::DateOf(Data(*st, "DATAFINALFERIAS")) == pl::DateOf(Data(*st, "DATAAFAST")))
    d.SetStatus(spQuitadoFaltasRescisao);
  else if (d.DiasSaldoCompet() <= 0 && pl::DateOf(c.FDataFinal) >= pl::DateOf(c.FDataFinalPerAquis))
    d.SetStatus(spQuitadoNormal);
}

namespace {

bool QuitadoPorRescisaoOuFaltasNaRescisao(int status) {
  return status == spQuitadoRescisao || status == spQuitadoFaltasRescisao;
}

}  // namespace

// For a period settled by termination whose receipt starts its vacation after this month, the
// earlier paid days are rebuilt from the cloned provision row: 10 earlier plus 5 of its month give
// 15. The value is assigned, not added, so several such receipts give the same result. It reads
// the status, so CalcularStatus must have run.
void Driver::CalcularDiasPgtoRescisaoCompetAnt() {
  const TCalculoContainer& c = FContainer;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  pl::TnClientDataSet* recibos = FCursoresProvisao->CurReciboFeriasPagasAnt();
  const pl::TnClientDataSet* clone = FCursoresProvisao->CurCloneProvisao();
  if (!TemLinhas(recibos)) return;
  for (recibos->First(); !recibos->Eof(); recibos->Next())
    if (Mes(Data(*recibos, "DATAINICIALFERIAS")) > c.FCompet && QuitadoPorRescisaoOuFaltasNaRescisao(d.Status()) &&
        TemLinhas(clone))
      d.SetDiasPagosCompetAnteriores(Numero(*clone, "DIASPAGOSCOMPETANTERIORES") + Numero(*clone, "DIASPAGOSCOMPET"));
}

void Driver::CalcularDiasPgtoRescisaoCompet() {
  const TCalculoContainer& c = FContainer;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  pl::TnClientDataSet* recibos = FCursoresProvisao->CurReciboFeriasPagasAnt();
  const pl::TnClientDataSet* st = FCursoresProvisao->CurStatusProvisao();
  if (!TemLinhas(recibos)) return;
  const pl::TDateTime dataResc = TemLinhas(st) ? Data(*st, "DATARESC") : 0;
  for (recibos->First(); !recibos->Eof(); recibos->Next()) {
    // The first receipt that starts after this month has its days counted as paid now and ends the
    // walk, so later receipts add nothing.
    if (Mes(Data(*recibos, "DATAINICIALFERIAS")) > c.FCompet && QuitadoPorRescisaoOuFaltasNaRescisao(d.Status())) {
      d.SetDiasPagosCompet(d.DiasPagosCompet() + Numero(*recibos, "DIASFERIAS"));
      d.SetDiasSaldoCompet(0);
      return;
    }
    // A termination in this very month clears the balance without adding days; a receipt that
    // meets neither test passes on to the next.
    if (dataResc > 0 && Mes(dataResc) == c.FCompet && d.Status() == spQuitadoRescisao) {
      d.SetDiasSaldoCompet(0);
      return;
    }
  }
}

void Driver::CalcularStatusPelosDiasSaldoCompet() {
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  // Any balance left, even a negative one, reopens the period whatever CalcularStatus chose; a
  // zero balance keeps that status. The call below still closes it in the month of dismissal.
  if (d.DiasSaldoCompet() != 0) d.SetStatus(spAberto);
  FecharPelaRescisaoDoMes();
}

// The month of the dismissal closes every period of the contract, whatever
// the dates of its termination receipt: the termination pays what is owed of
// them (CLT arts. 146 and 147), or nothing is owed any more (art. 146 sole
// paragraph), so no balance is left to carry into a month the contract no
// longer has.
void Driver::FecharPelaRescisaoDoMes() {
  const TCalculoContainer& c = FContainer;
  // A dismissal date of 0 means none. Only the dismissal's own month qualifies; earlier and later
  // months leave balance and status as they are.
  if (c.FDataDemFunc <= 0 || pl::StartOfTheMonth(c.FDataDemFunc) != pl::StartOfTheMonth(c.FCompet)) return;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  d.SetDiasSaldoCompet(0);
  d.SetStatus(spQuitadoRescisao);
}
