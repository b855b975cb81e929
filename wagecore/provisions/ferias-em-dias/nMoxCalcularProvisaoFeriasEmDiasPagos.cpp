// Days of vacation paid and bonus days of the acquisition period, in the
// competence and in earlier competences, walked month by month over the paid
// receipts.
#include <cmath>
#include <vector>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"

using Driver = TnMoxCalcularProvisaoFeriasEmDias;
using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;

namespace {

// Takes a null pointer, so callers can hand it a cursor getter's result directly. The readers
// below take a reference, and the code calls this test first wherever a cursor may be missing,
// closed or empty.
bool TemLinhas(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }
// A missing column, a null and text that is no number all read as 0, so a caller can't tell them
// from a stored 0.
int Inteiro(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f == nullptr || f->IsNull() ? 0 : pl::StrToIntDef(pl::Trim(f->AsString()), 0);
}
// A missing date comes back as 0. That is why NoMesPercorrido and
// HasAbonoInicioeFimMesmaCompetencia also ask for a date above 0.
pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f == nullptr || f->IsNull() ? 0 : f->AsDateTime();
}
// Keeps the fraction of the day counts, which the collective vacation and bonus steps split off
// with Frac.
double Numero(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}
// Brings a date to the first day of its month. The equality tests against FCompet rely on the
// competence being held as that same first day.
pl::TDateTime Mes(pl::TDateTime d) { return pl::StartOfTheMonth(d); }
// A whole number of days, halves to the even neighbour.
double Inteiros(double dias) { return static_cast<double>(pl::Round(dias)); }

}  // namespace

// ---- Walk --------------------------------------------------------------------------------------

void Driver::CarregarAtributosECalcularDiasPgtoCompet() {
  // The outer loop takes one receipt at a time and the inner loop one calendar month of it. A
  // vacation from 20 January to 8 February gives two turns, January and February, and every step
  // below runs once in each turn.
  const TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* recibos = FCursoresProvisao->CurReciboFeriasPagasAnt();
  if (!TemLinhas(recibos)) return;
  const pl::TnClientDataSet* convencao = FCursoresProvisao->CurSindicatoConvencao();
  // Without a convention row the mode is that of the value 0, the same as for a row whose column
  // is null.
  const int integraAbono = TemLinhas(convencao) ? Inteiro(*convencao, "INTEGABONOFERIAS") : 0;
  for (recibos->First(); !recibos->Eof(); recibos->Next()) {
    FDataInicialCompet = Mes(Data(*recibos, "DATAINICIALFERIAS"));
    // Only the start month is compared. A receipt that starts in the competence and ends later is
    // still walked to its last month.
    if (FDataInicialCompet > c.FCompet) continue;  // enjoyed after the competence
    const pl::TDateTime fimUltimoMes = pl::EndOfTheMonth(Data(*recibos, "DATAFINALFERIAS"));
    // The limit is the end of the receipt's last month, so that month gets a turn as well.
    // FDataInicialCompet is moved on inside the body, and the loop ends once it stands on the
    // first day of the following month.
    while (fimUltimoMes > FDataInicialCompet) {
      FPercorreuRecibo = true;
      FDataInicial = FDataInicialCompet;
      FDataFinal = pl::DateOf(pl::EndOfTheMonth(FDataInicialCompet));
      // The receipt's values are read again in each turn, because AtualizarDatas moves the dates
      // and SetDiasFeriasRescisao changes the day count. Reading them once per receipt would apply
      // those changes twice.
      FDataFerias = Data(*recibos, "DATAINICIALFERIAS");
      FDataAbono = Data(*recibos, "DATAABONO");
      // Moved on before the steps run, so the steps must take the walked month from FDataInicial
      // and FDataFinal and not from this field.
      FDataInicialCompet = pl::IncMonth(FDataInicialCompet, 1);
      FDiasAbono = Numero(*recibos, "DIASABONO");
      FDiasFerias = Numero(*recibos, "DIASFERIAS");
      FIntegraAbono = static_cast<TnIntegraAbonoFerias>(integraAbono);
      FConcessaoAbono = static_cast<TnfConcessaoAbono>(Inteiro(*recibos, "CONCESSAOABONO"));
      FDataFinalFerias = Data(*recibos, "DATAFINALFERIAS");
      // The order from here on matters. The dates must be settled before any count, and the
      // competence's counts must be set before the steps for several receipts, which test them to
      // decide whether to add.
      AtualizarDatas();
      // True only in the turn whose month holds the competence. In the other turns the competence
      // steps and SetDiasFeriasRescisao return at once.
      FCarregouAtributosDiasPgtoCompet = c.FCompet >= FDataInicial && c.FCompet <= FDataFinal;
      SetDiasFeriasRescisao();
      CalcularDiasAbonoCompet();
      CalcularDiasPgtoCompet();
      CalcularDiasAbonoCompetAnt();
      CalcularDiasAbonoCompetAntPrimeiroCalculoUmRecibo();
      CalcularDiasAbonoCompetAntPrimeiroCalculoMaisRecibos();
      CalcularDiasPgtoCompetAnt();
      CalcularDiasPgtoCompetAntPrimeiroCalculoUmRecibo();
      CalcularDiasPgtoCompetAntPrimeiroCalculoMaisRecibos();
    }
  }
}

void Driver::AtualizarDatas() {
  if (FDiasAbono <= 0) return;
  // The last day is included, hence the minus 1: 20 days from 1 March end on 20 March. The
  // vacation days are made whole first, while the bonus days keep their fraction, so the bonus end
  // may carry a time of day.
  FDataFinalFerias = FDataFerias + Inteiros(FDiasFerias) - 1;
  FDataFinalAbono = FDataAbono + FDiasAbono - 1;
  switch (FConcessaoAbono) {
    // With 20 vacation days and 10 bonus days from 1 March, the bonus takes 1 to 10 March and the
    // vacation moves to 11 to 30 March.
    case caInicioFerias:  // the bonus days come first
      FDataAbono = FDataFerias;
      FDataFinalAbono = FDataAbono + FDiasAbono - 1;
      FDataFerias = FDataFinalAbono + 1;
      FDataFinalFerias = FDataFerias + Inteiros(FDiasFerias) - 1;
      break;
    case caFimFerias:
      // In this mode the receipt's own bonus date stands. Otherwise the bonus starts with the
      // vacation (iaTudoPrimeiroMes) or on the day after it: a vacation of 1 to 20 March puts 10
      // bonus days on 21 to 30 March.
      if (FIntegraAbono == iaTudoMesIniAbono) break;
      FDataAbono = FIntegraAbono == iaTudoPrimeiroMes ? FDataFerias : FDataFinalFerias + 1;
      FDataFinalAbono = FDataAbono + FDiasAbono - 1;
      break;
    default:
      break;
  }
}

void Driver::SetDiasFeriasRescisao() {
  // Acts only in the competence's turn, so the other months of a closing receipt keep the
  // receipt's own count.
  if (!IsReciboFeriasRescisao() || !FCarregouAtributosDiasPgtoCompet) return;
  const pl::TDateTime compet = FContainer.FCompet;
  const pl::TnClientDataSet& r = *FCursoresProvisao->CurReciboFeriasPagasAnt();
  const pl::TDateTime inicio = Data(r, "DATAINICIALFERIAS");
  const pl::TDateTime fim = Data(r, "DATAFINALFERIAS");
  const pl::TDateTime fimCompet = pl::EndOfTheMonth(compet);
  if (fim > fimCompet) FDiasFerias = fimCompet - inicio;
  // For the competence of March, a vacation from 20 February to 10 March leaves 10 - 1 + 1 = 10
  // days.
  if (inicio < compet) FDiasFerias = fim - compet + 1;
  if (Mes(Data(r, "DATAABONO")) == compet) FDiasFerias -= FDiasAbono;
}

// ---- Steps of the competence's month -----------------------------------------------------------

void Driver::CalcularDiasPgtoCompet() {
  if (!FCarregouAtributosDiasPgtoCompet) return;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  const double dias = CalculardiasFeriasPrimeiroCalculoSemDiasPagos();
  // The first receipt replaces the count and the later ones add to it: 10 and then 5 days in the
  // competence give 15.
  if (QuantidadeRecibos() < 2 || PrimeiroRecibo())
    d.SetDiasPagosCompet(dias);
  else
    d.SetDiasPagosCompet(d.DiasPagosCompet() + dias);
  // The count can fall below 0 when SetDiasFeriasRescisao takes off more bonus days than there are
  // vacation days left.
  if (d.DiasPagosCompet() < 0) d.SetDiasPagosCompet(0);
}

void Driver::CalcularDiasAbonoCompet() {
  if (!FCarregouAtributosDiasPgtoCompet) return;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  // Depends on the mode: when the whole bonus belongs to another month this is 0, and a first
  // receipt then sets the count to 0.
  const double dias = CalcularDiasAbono();
  if (QuantidadeRecibos() < 2 || PrimeiroRecibo())
    d.SetDiasAbonoPagosCompet(dias);
  else
    d.SetDiasAbonoPagosCompet(d.DiasAbonoPagosCompet() + dias);
  if (d.DiasAbonoPagosCompet() < 0) d.SetDiasAbonoPagosCompet(0);
}

// ---- Earlier competences -------------------------------------------------------------------------

void Driver::CalcularDiasAbonoCompetAnt() {
  if (!ExisteProvisaoAnterior()) return;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  const pl::TnClientDataSet& ant = *FCursoresProvisao->CurCloneProvisao();
  // Built from the stored row alone and assigned, not added, so running it in every walked month
  // gives the same result. A row with 10 earlier days and 5 in its own month gives 15.
  d.SetDiasAbonoCompetAnteriores(Numero(ant, "DIASABONOCOMPETANTERIORES") + Numero(ant, "DIASABONOPAGOSCOMPET"));
  if (d.DiasAbonoCompetAnteriores() < 0) d.SetDiasAbonoCompetAnteriores(0);
}

void Driver::CalcularDiasPgtoCompetAnt() {
  if (!ExisteProvisaoAnterior()) return;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  const pl::TnClientDataSet& ant = *FCursoresProvisao->CurCloneProvisao();
  // Assigned from the stored row like the bonus count, which also lets CalcularDiasPagosSemRecibo
  // call it when no receipt was walked.
  d.SetDiasPagosCompetAnteriores(Numero(ant, "DIASPAGOSCOMPETANTERIORES") + Numero(ant, "DIASPAGOSCOMPET"));
  if (d.DiasPagosCompetAnteriores() < 0) d.SetDiasPagosCompetAnteriores(0);
}

void Driver::CalcularDiasAbonoCompetAntPrimeiroCalculoUmRecibo() {
  if (ExisteProvisaoAnterior() || QuantidadeRecibos() != 1 || FDiasAbono <= 0) return;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  if (HasAbonoInicioeFimMesmaCompetencia()) {
    if (!HasReciboAbonoNaCompetenciaProvisaoUmRecibo() && HasCalculoDataFinalReciboFeriasProvisaoUmRecibo())
      d.SetDiasAbonoCompetAnteriores(CalcularDiasAbono());
  } else if (HasReciboAbonoNaCompetenciaProvisaoUmRecibo()) {
    // The bonus ends in the competence but starts before it. The turns of the earlier months set
    // the count, and the competence's own turn is left out because CalcularDiasAbonoCompet already
    // holds its days.
    if (!HasCalculoDataFinalReciboFeriasProvisaoUmRecibo()) d.SetDiasAbonoCompetAnteriores(CalcularDiasAbono());
  } else if (!HasCalculoDataFinalReciboFeriasProvisaoUmRecibo()) {
    FDiasAbonoPrimeiroCalculo += CalcularDiasAbono();
  }
  // A running sum of 0 must not overwrite a count set by the branches above.
  if (FDiasAbonoPrimeiroCalculo > 0) d.SetDiasAbonoCompetAnteriores(FDiasAbonoPrimeiroCalculo);
}

void Driver::CalcularDiasPgtoCompetAntPrimeiroCalculoUmRecibo() {
  if (ExisteProvisaoAnterior() || QuantidadeRecibos() != 1) return;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  if (HasFeriasInicioeFimMesmaCompetencia()) {
    // The whole vacation lies in one month other than the competence, so the receipt's full count
    // is used without measuring its overlap with the walked month.
    if (!HasReciboFeriasNaCompetenciaProvisaoUmRecibo()) d.SetDiasPagosCompetAnteriores(FDiasFerias);
  } else if (HasReciboFeriasNaCompetenciaProvisaoUmRecibo()) {
    // A vacation of 20 February to 10 March in the competence of March: February's turn sets the
    // earlier days, and March's turn is skipped since its days are those of the competence.
    if (!HasCalculoDataFinalReciboFeriasProvisaoUmRecibo())
      d.SetDiasPagosCompetAnteriores(CalculardiasFeriasPrimeiroCalculoSemDiasPagos());
  } else if (HasCalculoDataFinalReciboFeriasProvisaoUmRecibo()) {
    // Months are walked in ascending order, so here the sum holds just the months before the
    // competence. For 20 January to 5 March in the competence of February, January's turn adds its
    // days and February's turn writes them. March still adds to the sum, but nothing writes it
    // again.
    d.SetDiasPagosCompetAnteriores(FDiasFeriasPrimeiroCalculo);
  } else {
    FDiasFeriasPrimeiroCalculo += CalculardiasFeriasPrimeiroCalculoSemDiasPagos();
  }
}

void Driver::CalcularDiasAbonoCompetAntPrimeiroCalculoMaisRecibos() {
  if (ExisteProvisaoAnterior() || QuantidadeRecibos() < 2) return;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  // The count tested here was set earlier in the same turn by CalcularDiasAbonoCompet.
  if (d.DiasAbonoPagosCompet() != 0 && HasReciboAbonoNaCompetenciaProvisaoMaisDeUmRecibo()) return;
  d.SetDiasAbonoCompetAnteriores(CalcularDiasAbono());
}

void Driver::CalcularDiasPgtoCompetAntPrimeiroCalculoMaisRecibos() {
  if (ExisteProvisaoAnterior() || QuantidadeRecibos() < 2) return;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  // While the competence's count is still 0, a receipt that reaches into the competence adds the
  // days of its earlier months. Once the count is filled, the receipts touching the competence add
  // nothing more.
  if (d.DiasPagosCompet() != 0 && HasReciboFeriasNaCompetenciaProvisaoMaisDeUmRecibo()) return;
  d.SetDiasPagosCompetAnteriores(CalcularDiasPagosCompetAnterioresPrimeiroCaculoMaisDeUmRecibo());
}

double Driver::CalcularDiasPagosCompetAnterioresPrimeiroCaculoMaisDeUmRecibo() {
  const double anteriores = FDadosProvisaoFeriasEmDias->DiasPagosCompetAnteriores();
  // The two arms differ only when the earlier count is negative, which is then dropped instead of
  // being added.
  if (HasReciboFeriasNaCompetenciaProvisaoMaisDeUmRecibo() && HasFeriasInicioeFimMesmaCompetencia())
    return anteriores > 0 ? anteriores + FDiasFerias : FDiasFerias;
  return anteriores + CalculardiasFeriasPrimeiroCalculoSemDiasPagos();
}

// ---- Day counters -----------------------------------------------------------------------------------

double Driver::CalcularDiasFerias() {
  // With a stored provision, the count left by SetDiasFeriasRescisao is used as it is and not
  // measured against the month again.
  if (IsReciboFeriasRescisao() && ExisteProvisaoAnterior()) return FDiasFerias;
  return FContainer.CalcularDiasDeFeriasNoMes(FDataInicial, FDataFinal, FDataFerias, FDataFinalFerias);
}

pl::TDateTime Driver::BuscarDataFinalFerias() const {
  // When the bonus follows the vacation and is spread by month or put in the last one, the
  // receipt's last day is the bonus end. With a vacation to 20 March and a bonus to 30 March this
  // gives 30 March instead of 20.
  if ((FIntegraAbono == iaProporcionalDiaMes || FIntegraAbono == iaTudoUltimoMes) && FConcessaoAbono == caFimFerias)
    return FDataFinalAbono;
  return FDataFinalFerias;
}

double Driver::CalcularDiasFeriasColetivas(double dias) {
  if (!HasReciboFeriasColetivas() || IsReciboFeriasRescisao()) return dias;
  const double fracao = pl::Frac(FDiasFerias);
  // The fraction comes off only in the month of the last day, so it is taken once per receipt:
  // 13.5 days with 14 counted in that month give 13.5.
  if (dias > 0 && fracao != 0 && NoMesPercorrido(BuscarDataFinalFerias())) return dias - fracao;
  return dias;
}

double Driver::CalcularDatasDesconsiderar(double dias) {
  const pl::TnClientDataSet& r = *FCursoresProvisao->CurReciboFeriasPagasAnt();
  const std::vector<pl::TDateTime> datas =
      FContainer.PegarDatasDesconsiderar(Data(r, "DATAINICIAL"), FDataFerias, 1);
  // The lower bound is the start written in the receipt, while the upper one is the vacation end
  // that AtualizarDatas may have moved. When the bonus comes first, a date within the bonus days
  // therefore counts as well.
  const pl::TDateTime inicioRecibo = pl::DateOf(Data(r, "DATAINICIALFERIAS"));
  for (pl::TDateTime data : datas) {
    const pl::TDateTime dia = pl::DateOf(data);
    // One day less however many dates fall in the month.
    if (dia >= inicioRecibo && dia <= pl::DateOf(FDataFinalFerias) && NoMesPercorrido(dia)) return dias - 1;
  }
  return dias;
}

double Driver::CalculardiasFeriasPrimeiroCalculoSemDiasPagos() {
  // The fraction must come off before the date. Taken the other way round, a count of 1 would drop
  // to 0 and CalcularDiasFeriasColetivas, which asks for more than 0, would skip the fraction.
  return CalcularDatasDesconsiderar(CalcularDiasFeriasColetivas(CalcularDiasFerias()));
}

double Driver::CalcularDiasAbono() {
  // A receipt without bonus days has none in any month (its bonus dates may
  // still hold those of an earlier receipt).
  if (FDiasAbono <= 0) return 0;
  switch (FIntegraAbono) {
    case iaTudoPrimeiroMes:
    case iaTudoMesIniAbono:
      // The whole bonus goes to the month of its first day and the other turns give 0, so it isn't
      // counted once per month.
      return NoMesPercorrido(FDataAbono) ? FDiasAbono : 0;
    case iaTudoUltimoMes:
      return NoMesPercorrido(FDataFinalAbono) ? FDiasAbono : 0;
    default: {
      const double d = FContainer.CalcularDiasDeFeriasNoMes(FDataInicial, FDataFinal, FDataAbono, FDataFinalAbono);
      const double fracao = pl::Frac(FDiasAbono);
      // For a fraction of 0.5 the start month gets d + 0.5 and the end month d - 0.5, so over two
      // months the corrections cancel out. A bonus inside one month meets only this first test.
      if (NoMesPercorrido(FDataAbono)) return fracao != 0 && d != 0 ? d - fracao + 1 : d;
      if (NoMesPercorrido(FDataFinalAbono)) return fracao != 0 && d >= 0 ? d + fracao - 1 : d;
      return 0;
    }
  }
}

// ---- Days taken without a receipt -------------------------------------------------------------------

// The period's days paid and sold (PERIODOAQUIS) beyond what its receipts
// hold were taken before the system had the contract, or by other means:
// they are days of earlier competences on the first calculation, as a
// receipt of an earlier month would be (CLT art. 130: the right is what is
// left to give). Later, a month that walks no receipt keeps the earlier
// counts of the month before, receipt or not, so those days stay taken.
void Driver::CalcularDiasPagosSemRecibo() {
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  if (ExisteProvisaoAnterior()) {
    // The flag is set by the walk, so this method must run after it. If months were walked, the
    // earlier counts have already been taken from the stored row.
    if (FPercorreuRecibo) return;
    CalcularDiasPgtoCompetAnt();
    CalcularDiasAbonoCompetAnt();
    return;
  }
  const pl::TnClientDataSet* periodo = FContainer.curReciboFerias.get();
  // Reads the row on which the cursor stands and doesn't move it, so the caller must have placed
  // it on the acquisition period.
  if (!TemLinhas(periodo) || periodo->Eof()) return;
  const pl::TField* pagos = periodo->FindField("DIASJAPAGOS");
  const pl::TField* vendidos = periodo->FindField("DIASJAPAGOSABONO");
  double ferias = pagos == nullptr || pagos->IsNull() ? 0 : pagos->AsFloat();
  double abono = vendidos == nullptr || vendidos->IsNull() ? 0 : vendidos->AsFloat();
  if (ferias <= 0 && abono <= 0) return;
  if (pl::TnClientDataSet* recibos = FCursoresProvisao->CurReciboFeriasPagasAnt(); TemLinhas(recibos)) {
    // 30 days paid with one receipt of 20 leave 10 without a receipt. All receipts are subtracted,
    // also those that the walk passed over, and the cursor is left past its last row.
    for (recibos->First(); !recibos->Eof(); recibos->Next()) {
      ferias -= Numero(*recibos, "DIASFERIAS");
      abono -= Numero(*recibos, "DIASABONO");
    }
  }
  // Added to what the walk has set, so a second call would count the days twice. A remainder of 0
  // or less changes nothing.
  if (ferias > 0) d.SetDiasPagosCompetAnteriores(d.DiasPagosCompetAnteriores() + ferias);
  if (abono > 0) d.SetDiasAbonoCompetAnteriores(d.DiasAbonoCompetAnteriores() + abono);
}

// ---- Branch transfer ---------------------------------------------------------------------------

void Driver::CalcularDiasPgtoCompetAntTranfFilial() {
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  // FDiasFerias holds what the last walked turn left, so the walk must come first. The test for 0
  // keeps a count that the earlier steps have already found.
  if (Funcoes::IsCompetTrocaFilial(FContainer, *FCursoresProvisao) && !ExisteProvisaoAnterior() &&
      d.DiasPagosCompetAnteriores() == 0)
    d.SetDiasPagosCompetAnteriores(FDiasFerias);
}

void Driver::CalcularDiasAbonoPgtoCompetAntTransfFilial() {
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::IsCompetTrocaFilial(FContainer, *FCursoresProvisao) && !ExisteProvisaoAnterior() &&
      d.DiasAbonoCompetAnteriores() == 0)
    d.SetDiasAbonoCompetAnteriores(FDiasAbono);
}

// ---- Predicates of the walked receipt -------------------------------------------------------------

bool Driver::HasFeriasInicioeFimMesmaCompetencia() const { return Mes(FDataFerias) == Mes(FDataFinalFerias); }

bool Driver::HasAbonoInicioeFimMesmaCompetencia() const {
  return Mes(FDataAbono) == Mes(FDataFinalAbono) && FDataAbono > 0;
}

bool Driver::HasReciboFeriasNaCompetenciaProvisaoUmRecibo() const {
  // Looks at the last day only: a vacation of 20 March to 8 April is not in the competence of
  // March here, though the test for several receipts accepts it by its first day.
  return Mes(FDataFinalFerias) == FContainer.FCompet;
}

bool Driver::HasReciboFeriasNaCompetenciaProvisaoMaisDeUmRecibo() const {
  // A vacation that starts before the competence and ends after it touches neither test and gives
  // false.
  return Mes(FDataFerias) == FContainer.FCompet || Mes(FDataFinalFerias) == FContainer.FCompet;
}

bool Driver::HasReciboAbonoNaCompetenciaProvisaoUmRecibo() const {
  return Mes(FDataFinalAbono) == FContainer.FCompet;
}

bool Driver::HasReciboAbonoNaCompetenciaProvisaoMaisDeUmRecibo() const {
  return Mes(FDataAbono) == FContainer.FCompet || Mes(FDataFinalAbono) == FContainer.FCompet;
}

// Says nothing about the receipt's end date: it is true in the turn of the competence's month and
// false in the others.
bool Driver::HasCalculoDataFinalReciboFeriasProvisaoUmRecibo() const { return Mes(FDataFinal) == FContainer.FCompet; }

bool Driver::IsReciboFeriasRescisao() const {
  // The closing receipt where the earlier steps left it.
  const pl::TnClientDataSet* fech = FCursoresProvisao->CurReciboFeriasFechamento();
  // The type of the closing receipt isn't enough; the employee must also have a termination date.
  // The row read is that of the closing cursor, not the receipt being walked.
  return TemLinhas(fech) && Inteiro(*fech, "TIPORECIBO") == trRescisao && FContainer.FDataDemFunc > 0;
}

bool Driver::HasReciboFeriasColetivas() const {
  const pl::TnClientDataSet* fech = FCursoresProvisao->CurReciboFeriasFechamento();
  const pl::TnClientDataSet* st = FCursoresProvisao->CurStatusProvisao();
  return (TemLinhas(fech) && Inteiro(*fech, "TIPORECIBO") == trColetivas) ||
         (TemLinhas(st) && Inteiro(*st, "TIPORECIBO") == trColetivas);
}

// Decides between the two ways to find earlier days: with a row they come from the stored
// provision, without one this is a first calculation and they are gathered from the receipts.
bool Driver::ExisteProvisaoAnterior() const { return TemLinhas(FCursoresProvisao->CurCloneProvisao()); }

int Driver::QuantidadeRecibos() const {
  const pl::TnClientDataSet* r = FCursoresProvisao->CurReciboFeriasPagasAnt();
  // Counts the whole cursor, including receipts that the walk skips because they start after the
  // competence.
  return TemLinhas(r) ? r->RecordCount() : 0;
}

// Has no null test. The callers ask QuantidadeRecibos() < 2 first, and the short circuit ensures
// that there are rows here.
bool Driver::PrimeiroRecibo() const { return FCursoresProvisao->CurReciboFeriasPagasAnt()->RecNo() == 1; }

bool Driver::NoMesPercorrido(pl::TDateTime data) const {
  const pl::TDateTime dia = pl::DateOf(data);
  // The time of day is cut off so that a bonus end at noon on the month's last day still falls in
  // the month.
  return data > 0 && dia >= FDataInicial && dia <= FDataFinal;
}
