// Classic 13th-salary provision.
#include "wagecore/provisions/classica/CalcularProvisao13.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/classica/CalcularProvisaoApoio.h"

using namespace provisao_classica;

namespace {

double R2(double v) { return pl::RoundValor(v, 2); }

// Month and adjustment that cancel to the cent are both dropped.
void AnularSeCancelam(double& mes, double& ajuste) {
  // Both sides are compared in cents, so 250.001 against -249.999 counts as cancelled and the
  // remaining 0.002 is dropped with them.
  if (R2(-ajuste) == R2(mes)) mes = ajuste = 0;
}

}  // namespace

TDadosProvisao13::TDadosProvisao13() {
  // 13th salary ("04.02"), advance ("04.01"), at a termination ("05.12"
  // proportional, "05.13" on the notice), their FGTS and PIS events.
  EstrutsSalBase = "04.02.01";
  EstrutsAdicional = "04.02.02";
  EstrutsMediaHoraExtra = "04.02.03";
  EstrutsMediaValVar = "04.02.04";
  EstrutsSalarioNormal = "04.02";
  EstrutsSalarioResc = "05.12;05.13";
  EstrutsFGTS = "98.01.04";
  EstrutsFGTSResc = "98.01.04;98.01.17";
  EstrutsPIS = "98.04.02";
  EstrutsAdiant = "04.01";
  // Same code as the regular FGTS event above. What tells the advance's rows from the others is
  // the kind passed to ValorPagoCompet: 1 for the advance, 2 or 3 in the other FGTS calls.
  EstrutsFGTSAdiant = "98.01.04";
  EstrutsIndeniz = "05.13";
  EstrutsFGTSIndeniz = "98.01.17";
  EstrutsPISIndeniz = "98.04.03";
}

TCalcularProvisao13::TCalcularProvisao13(TCalculoContainer& container, pl::TParams& parametrosInsercao)
    : TCalcularProvisao(container, parametrosInsercao, cp13Sal) {
  FDadosProvisao = std::make_unique<TDadosProvisao13>();
  FInsProvisao = pl::GerarDBModelClientDataSet("Provisao13Ins");
  FInsProvisaoRat = pl::GerarDBModelClientDataSet("Provisao13RatIns");
}

std::unique_ptr<TDadosProvisaoRateada> TCalcularProvisao13::GetInstantiaRateioProvisao() {
  return std::make_unique<TDadosProvisaoRateada13>();
}

// A dismissal closes the provision in any month; otherwise it closes in December, and then only if
// something was paid. The December answer depends on Pago and PagoDifMes12, so it holds only after
// the totals step has set them for this employee.
bool TCalcularProvisao13::GetFecharProvisao() {
  return FFuncDem || (pl::MonthOf(FContainer.FCompet) == 12 && PagoNoFechamento());
}

// CalcularTotaisProvisao leaves Pago without the payments of difference calculations, so those are
// tested on their own. Amounts that round to zero cents do not count as paid.
bool TCalcularProvisao13::PagoNoFechamento() const {
  const TDadosProvisao13& d = GetDadosProvisao13();
  return R2(d.Pago) != 0 || R2(d.PagoDifMes12) != 0;
}

double TCalcularProvisao13::AdiantamentoPago(pl::TDateTime de, pl::TDateTime ate) {
  // In January the previous month falls in the year before, so the range from January 1 to it is
  // inverted and no advance counts.
  if (ate < de) return 0;
  // The flag is raised while this guard is built and lowered by its destructor, also when the
  // query throws. Left on, it would make the later paid totals ignore discounts. It is set to
  // false rather than restored, so calls must not be nested inside another user of the flag.
  struct TSoProventos {
    bool& v;
    ~TSoProventos() { v = false; }
  } so{FSomenteProventos = true};
  return ValorPagoCompet(GetDadosProvisao13().EstrutsAdiant, de, ate, 0, 1);
}

// ---- The employee's start and run ------------------------------------------------------------

void TCalcularProvisao13::IniciarProvisao(const std::string& nomeTmpFunc, int codigoEstab,
                                          const std::string& classifOrgan) {
  TCalculoContainer& c = FContainer;
  // The base start comes first; the apportionment and termination flags that choose the query
  // below are read after it.
  TCalcularProvisao::IniciarProvisao(nomeTmpFunc, codigoEstab, classifOrgan);
  FParametros.ParamByName("CodigoEmpresa").SetAsInteger(c.FCodigoEmpresa);
  FParametros.ParamByName("CodigoFuncContr").SetAsInteger(c.FCodigoFuncContr);
  const pl::Variant empFunc = pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr});
  if (FFuncRateado) {
    const bool complementar = FFuncDemNormComplMesDif;
    // A complementary termination paid in a month other than the termination's is looked up by its
    // calculation period; the other cases take the rows from January 1 to the competence.
    pl::Variant valores =
        complementar ? pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, PegarPeriodoCalculoComplSeDentroPeriodo()})
              : pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr,
                                pl::Variant::FromDate(pl::StartOfTheYear(c.FCompet)),
                                pl::Variant::FromDate(pl::DateOf(c.FCompet))});
    c.FcurCalculoRateio =
        pl::ExecutarSQL(complementar ? "Provisao03" : "Provisao02", valores);
    c.FcurCalculoRateio->SetIndexFieldNames(
        "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;Compet;CodigoCentroCusto;CodigoOutEmp;TipoEvento");
  }
  // Provisional count, used by the balance formula of CalcularTotaisProvisao. CalcularAjusteAvos
  // overwrites it with FAvos13 plus FAvos13API, so the totals have to be calculated before that
  // step.
  FAvosProvisao = c.FAvos13ComLicMat + c.FAvos13API;
  // Last month's recorded row, the source of SaldoAnterior. For a January competence this asks for
  // December of the year before.
  c.FcurProvisao = pl::ExecutarSQL(
      "Provisao01",
      pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr,
                      pl::Variant::FromDate(pl::IncMonth(pl::StartOfTheMonth(c.FCompet), -1))}));
  c.FcurProvisao->First();
  TDadosProvisao13& d = GetDadosProvisao13();
  // The Indeniz amounts are assigned later only for a dismissed employee, so without this reset
  // the values of the employee handled before would remain.
  d.Adiant = d.AdiantFGTS = d.Indeniz = d.IndenizFGTS = d.IndenizPIS = 0;
}

void TCalcularProvisao13::Calcular() {
  GetDadosProvisao13().CalcularINSSEmpFerias = false;
  TCalcularProvisao::Calcular();
}

double TCalcularProvisao13::SaldoAnterior(const char* campo) const {
  const pl::TnClientDataSet* ds = FContainer.FcurProvisao.get();
  // With no row for last month the previous balance is 0, and the adjustment then catches up on
  // the earlier months. With a base of 1200, divisor 12, fator 1 and 3 twelfths, Saldo is 300, Mes
  // 100 and Ajuste 200.
  if (!TemLinha(ds)) return 0;
  return Numero(*ds, campo);
}

// ---- Rules -------------------------------------------------------------------------------------

bool TCalcularProvisao13::NaoCalcularFuncionarioDemitionoMes() {
  // True when the dismissal day is below the minimum day read from the union row: with a minimum
  // of 15, day 10 gives true and day 15 false. A missing date counts as day 0, so it gives true
  // under any positive minimum; a missing minimum is 0 and gives false.
  if (!FFuncDem) return false;
  const TCalculoContainer& c = FContainer;
  const pl::TnClientDataSet* resc = c.curRescisao.get();
  const pl::TnClientDataSet* sind = c.curSindicato.get();
  const pl::TField* data = TemLinha(resc) && resc->FieldCount() > 8 ? resc->Fields(8) : nullptr;
  const int dia = data != nullptr && !data->IsNull() ? pl::DayOf(data->AsDateTime()) : 0;
  const int minimo =
      TemLinha(sind) && sind->FieldCount() > 82 ? pl::VarToIntDef(sind->Fields(82)->Value(), 0) : 0;
  return dia < minimo;
}

bool TCalcularProvisao13::ControlarAvosLicMat() {
  pl::TnClientDataSet* ds = FContainer.FcurSituacao.get();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty() || ds->FieldCount() <= 5) return false;
  // The first row with situation code 14 decides and later ones are not looked at. The walk moves
  // the cursor of the shared dataset and does not put it back.
  for (ds->First(); !ds->Eof(); ds->Next())
    if (pl::VarToIntDef(ds->Fields(1)->Value(), 0) == 14) return pl::Trim(ds->Fields(5)->AsString()) == "0";
  return false;
}

// ---- The month's provision ------------------------------------------------------------------------

void TCalcularProvisao13::PagoFGTS(TDadosProvisao13& d) {
  const TCalculoContainer& c = FContainer;
  const pl::TDateTime jan = pl::StartOfTheYear(c.FCompet);
  d.SetPagoFGTS(ValorPagoCompet(FFuncDem ? d.EstrutsFGTSResc : d.EstrutsFGTS, jan, c.FCompet, 0, 2));
  // For a complementary termination paid inside the period, the year's total set above gives way
  // to the amount of the competence alone. Both ends of the period are included, and times of day
  // are ignored.
  if (FFuncDem && FFuncDemNormComplMesDif) {
    const pl::TDateTime pgto = PegarDataPgtoRescComplDentroPeriodo();
    if (pgto > 0 && pl::DateOf(pgto) >= pl::DateOf(c.FDataInicial) && pl::DateOf(pgto) <= pl::DateOf(c.FDataFinal))
      d.SetPagoFGTS(ValorPagoCompet(d.EstrutsFGTSResc, c.FCompet, c.FCompet, 0, 2));
  }
  // For a dismissed employee the FGTS of an advance paid in this same competence is taken out of
  // the paid amount, because AdiantFGTS carries it separately. AdiantFGTS must therefore be set
  // before this method runs.
  const double adiantCompet =
      FFuncDem && d.AdiantFGTS > 0 ? ValorPagoCompet(d.EstrutsFGTSAdiant, c.FCompet, c.FCompet, 0, 1) : 0;
  d.SetPagoFGTS(d.PagoFGTS - adiantCompet + d.PagoFGTSDifMes12);
}

// SaldoFGTS and SaldoPIS arrive holding the undivided amounts and leave as balances, so the
// month's values must be taken from them before they are overwritten. MesINSS and SaldoINSS arrive
// already calculated and are only adjusted here.
void TCalcularProvisao13::CalcularTotaisProvisao() {
  TCalculoContainer& c = FContainer;
  TDadosProvisao13& d = GetDadosProvisao13();
  int dias = 0, fator = 0, divisor = 0;
  PegarDivisores(dias, fator, divisor);
  // With a divisor of 365 the accrual runs by day: for a base of 3650, 59 days elapsed and a fator
  // of 31, Mes is 310 and Saldo 590. Otherwise the balance is the monthly part times the number of
  // twelfths.
  const bool porDia = divisor == 365;
  const pl::TDateTime jan = pl::StartOfTheYear(c.FCompet);
  const pl::TDateTime mesAnterior = pl::IncMonth(pl::StartOfTheMonth(c.FCompet), -1);

  // Paid in the year by 13th-difference calculations (type 23), up to last month.
  d.PagoDifMes12 = ValorPagoCompet(d.EstrutsSalarioNormal, jan, mesAnterior, 23, 0);
  d.PagoPISDifMes12 = ValorPagoCompet(d.EstrutsPIS, jan, mesAnterior, 23, 0);
  d.PagoFGTSDifMes12 = ValorPagoCompet(d.EstrutsFGTS, jan, mesAnterior, 23, 3);

  // The advance of the year and the part of it paid before this month, of
  // which last month's balance is already net (and its FGTS the same).
  d.Adiant = AdiantamentoPago(jan, c.FCompet);
  d.AdiantFGTS = ValorPagoCompet(d.EstrutsFGTSAdiant, jan, c.FCompet, 0, 1);
  FAdiantAnterior = AdiantamentoPago(jan, mesAnterior);
  FAdiantFGTSAnterior = mesAnterior < jan ? 0 : ValorPagoCompet(d.EstrutsFGTSAdiant, jan, mesAnterior, 0, 1);

  const double base = d.Adicional + d.MediaHoraExtra + d.MediaValorVar + d.SalBase;
  d.Mes = pl::Dividir(base, divisor) * fator;
  d.MesFGTS = pl::Dividir(d.SaldoFGTS, divisor) * fator;
  d.MesPIS = pl::Dividir(d.SaldoPIS, divisor) * fator;
  const bool semMes = NaoCalcularFuncionarioDemitionoMes();
  // A month that does not count adds no accrual to any of the four columns; the balances are then
  // carried over further down.
  if (semMes) d.Mes = d.MesFGTS = d.MesPIS = d.MesINSS = 0;

  const bool controleLicMat = c.FRetornouLicMat && ControlarAvosLicMat();
  if (porDia) {
    // The leave days come off the 13th balance alone; the FGTS and PIS balances keep all the days
    // elapsed.
    const int diasLic = controleLicMat || c.FTemAvosLicMatCompet ? dias - c.FDiasLicMat : dias;
    d.Saldo = pl::Dividir(base, divisor) * diasLic;
    d.SaldoFGTS = pl::Dividir(d.SaldoFGTS, divisor) * dias;
    d.SaldoPIS = pl::Dividir(d.SaldoPIS, divisor) * dias;
  } else {
    // The leave control takes precedence over the competence flag and gives the extension's
    // twelfths back. With 10 twelfths including leave, 4 of leave and 2 of extension, it yields 8,
    // while the second branch yields 6.
    int avos = FAvosProvisao;
    if (controleLicMat)
      avos = c.FAvos13ComLicMat - c.FAvos13LicMat + c.FAvos13LicMatProrrog + c.FAvos13API;
    else if (c.FTemAvosLicMatCompet)
      avos = FAvosProvisao - c.FAvos13LicMat;
    d.Saldo = pl::Dividir(base, divisor) * fator * avos;
    d.SaldoFGTS = pl::Dividir(d.SaldoFGTS, divisor) * fator * FAvosProvisao;
    d.SaldoPIS = c.FTemAvosLicMatCompet ? pl::Dividir(d.SaldoPIS, divisor) * avos
                                        : pl::Dividir(d.SaldoPIS, divisor) * fator * FAvosProvisao;
  }
  // The balances below are the whole 13th accrued; last month's are net of
  // the advance paid before this month.
  if (semMes) {
    // The earlier advance is added back because the adjustment below subtracts it again. The
    // result is an adjustment of zero, apart from 13th differences already paid.
    d.Saldo = SaldoAnterior("Saldo") + FAdiantAnterior;
    d.SaldoINSS = SaldoAnterior("SaldoINSS");
    d.SaldoFGTS = SaldoAnterior("SaldoFGTS") + FAdiantFGTSAnterior;
    d.SaldoPIS = SaldoAnterior("SaldoPIS");
  }

  // CalcularSaldos stored last month's balance net of the advance, so the advance is subtracted
  // beside it. Accrued 1100 with 500 advanced left 600; at 1200 accrued and a Mes of 100, the
  // adjustment is 1200 - 100 - 600 - 500 = 0. PagoDifMes12 appears here because Saldo is reduced
  // by it only on the next line, whereas the FGTS and PIS balances are reduced before their
  // adjustments.
  d.Ajuste = d.Saldo - d.Mes - d.PagoDifMes12 - SaldoAnterior("Saldo") - FAdiantAnterior;
  d.Saldo -= d.PagoDifMes12;
  d.SaldoFGTS -= d.PagoFGTSDifMes12;
  d.SaldoPIS -= d.PagoPISDifMes12;
  d.AjusteFGTS = d.SaldoFGTS - d.MesFGTS - SaldoAnterior("SaldoFGTS") - FAdiantFGTSAnterior;
  d.AjusteINSS = d.SaldoINSS - d.MesINSS - SaldoAnterior("SaldoINSS");
  d.AjustePIS = d.SaldoPIS - d.MesPIS - SaldoAnterior("SaldoPIS");
  AnularSeCancelam(d.Mes, d.Ajuste);
  AnularSeCancelam(d.MesFGTS, d.AjusteFGTS);
  AnularSeCancelam(d.MesINSS, d.AjusteINSS);
  AnularSeCancelam(d.MesPIS, d.AjustePIS);

  d.SetPago(ValorPagoCompet(FFuncDem ? d.EstrutsSalarioResc : d.EstrutsSalarioNormal) + d.PagoDifMes12);
  d.SetPagoPIS(ValorPagoCompet(d.EstrutsPIS) + d.PagoPISDifMes12);
  if (FFuncDem) {
    d.Indeniz = ValorPagoCompet(d.EstrutsIndeniz);
    d.IndenizFGTS = ValorPagoCompet(d.EstrutsFGTSIndeniz);
    d.IndenizPIS = ValorPagoCompet(d.EstrutsPISIndeniz);
  }
  PagoFGTS(d);
  // The balances were already reduced by the difference payments, so the paid amounts must exclude
  // them too. Otherwise the closing difference, paid less balance, would be too high by that
  // amount.
  d.SetPago(d.Pago - d.PagoDifMes12);
  d.SetPagoFGTS(d.PagoFGTS - d.PagoFGTSDifMes12);
  d.SetPagoPIS(d.PagoPIS - d.PagoPISDifMes12);
}

void TCalcularProvisao13::CalcularTotaisProvisaoRescCompl() {
  TDadosProvisao13& d = GetDadosProvisao13();
  // Nothing stays accrued here: the balances are cleared and the month's provision is made from
  // what was paid.
  d.Saldo = d.SaldoINSS = d.SaldoFGTS = d.SaldoPIS = 0;
  d.SetPago(ValorPagoCompet(FFuncDem ? d.EstrutsSalarioResc : d.EstrutsSalarioNormal) + d.PagoDifMes12);
  d.Mes = d.Pago;
  d.SetPagoPIS(ValorPagoCompet(d.EstrutsPIS) + d.PagoPISDifMes12);
  d.MesPIS = d.PagoPIS;
  PagoFGTS(d);
  d.MesFGTS = d.PagoFGTS;
  if (FFuncDem) {
    d.Indeniz = ValorPagoCompet(d.EstrutsIndeniz);
    d.IndenizFGTS = ValorPagoCompet(d.EstrutsFGTSIndeniz);
    d.IndenizPIS = ValorPagoCompet(d.EstrutsPISIndeniz);
    d.Mes += d.Adiant;
    d.MesFGTS += d.IndenizFGTS;
    d.MesPIS += d.IndenizPIS;
  }
  // The employer INSS of the whole amount, not of a twelfth.
  d.MesINSS = CalcularINSSParteEmpresa(0, d.Mes, 0, true, false).ValorMensal;
  // The INSS is calculated on Mes after the advance has been added to it, and the same value
  // counts as paid. Moving the calculation above those additions would leave the advance out of
  // its base.
  d.SetPagoINSS(d.MesINSS);

  const int periodo = PegarPeriodoCalculoComplSeDentroPeriodo();
  // Without a complementary calculation in the period there are no earnings to measure the shares
  // by, so they keep their values.
  if (periodo == 0) return;
  for (auto& r : FRateioProvisao) {
    // One fraction, the share's part of the earnings in that period, is applied to every amount:
    // with 0.25, a Mes of 1200 gives the share 300. Balances are not spread here.
    const double s = PegarPercentualRateio(*r, periodo);
    r->Ajuste = d.Ajuste * s;
    r->Mes = d.Mes * s;
    r->Pago = d.Pago * s;
    r->DiferPgto = d.DiferPgto * s;
    r->AjusteINSS = d.AjusteINSS * s;
    r->MesINSS = d.MesINSS * s;
    r->PagoINSS = d.PagoINSS * s;
    r->DiferPgtoINSS = d.DiferPgtoINSS * s;
    r->AjusteFGTS = d.AjusteFGTS * s;
    r->MesFGTS = d.MesFGTS * s;
    r->PagoFGTS = d.PagoFGTS * s;
    r->DiferPgtoFGTS = d.DiferPgtoFGTS * s;
    r->AjustePIS = d.AjustePIS * s;
    r->MesPIS = d.MesPIS * s;
    r->PagoPIS = d.PagoPIS * s;
    r->DiferPgtoPIS = d.DiferPgtoPIS * s;
  }
}

void TCalcularProvisao13::CalcularDiferencas() {
  // In a month that does not close, the difference fields are left as they stand.
  if (!GetFecharProvisao()) return;
  TDadosProvisao13& d = GetDadosProvisao13();
  // What the closing pays is the whole 13th (the advance discounted from it),
  // against the whole accrued: the advance is in it already.
  d.DiferPgto = d.Pago - d.Saldo;
  // The FGTS paid leaves out the deposit made on the advance, so it is added here: 56 paid plus 40
  // on the advance against 96 accrued gives no difference.
  d.DiferPgtoFGTS = d.PagoFGTS + d.IndenizFGTS - d.SaldoFGTS + (FCompetRescCompl ? 0 : d.AdiantFGTS);
  d.DiferPgtoINSS = d.PagoINSS - d.SaldoINSS;
  d.DiferPgtoPIS = d.PagoPIS + d.IndenizPIS - d.SaldoPIS;
}

void TCalcularProvisao13::CalcularSaldos() {
  TDadosProvisao13& d = GetDadosProvisao13();
  // Before the close the balance is what is still owed: the whole accrued
  // less the advance paid and its FGTS deposited (Lei 4.749/1965 art. 2).
  const bool fechar = GetFecharProvisao();
  // At the close the difference brings the balance to zero: 1200 accrued and 1250 paid give a
  // difference of 50, and 1200 + 50 - 1250 = 0. This needs CalcularDiferencas to have run first.
  d.Saldo = R2(d.Saldo + d.DiferPgto - d.Pago - (fechar ? 0 : d.Adiant));
  d.SaldoFGTS = R2(d.SaldoFGTS + d.DiferPgtoFGTS - d.PagoFGTS - d.IndenizFGTS);
  // The condition mirrors the advance term in CalcularDiferencas. If only one of the two changed,
  // a closed provision would keep an FGTS balance equal to AdiantFGTS.
  if (!fechar || !FCompetRescCompl) d.SaldoFGTS = R2(d.SaldoFGTS - d.AdiantFGTS);
  d.SaldoINSS = R2(d.SaldoINSS + d.DiferPgtoINSS - d.PagoINSS);
  d.SaldoPIS = R2(d.SaldoPIS + d.DiferPgtoPIS - d.PagoPIS - d.IndenizPIS);
}

void TCalcularProvisao13::CalcularAjusteAvos() {
  TCalculoContainer& c = FContainer;
  TDadosProvisao13& d = GetDadosProvisao13();
  // In a leave month the 13th gets no regular accrual, and its whole change of balance is booked
  // as adjustment: from 400 to 500, Ajuste is 100 and Mes 0. The FGTS columns are not touched.
  if (c.FTemAvosLicMatCompet && !FFuncDem) {
    d.MesINSS = d.MesPIS = 0;
    d.AjusteINSS = d.SaldoINSS - SaldoAnterior("SaldoINSS");
    d.Ajuste = d.Saldo - SaldoAnterior("Saldo");
    d.Mes = 0;
    if (GetFecharProvisao() && d.Saldo != 0) {
      d.DiferPgto = d.Ajuste > 0 ? d.Saldo : -d.Saldo;
      d.Saldo = 0;
    }
  }
  // Applies to every employee, with or without the leave case above, and replaces the count the
  // balance was calculated with.
  FAvosProvisao = c.FAvos13 + c.FAvos13API;
}

void TCalcularProvisao13::PreencherParametro(pl::TParams& p) {
  // The base fills the list first, and the 13th's own amounts then go in by position. The indexes
  // must match the parameter order of the insert model.
  TCalcularProvisao::PreencherParametro(p);
  TDadosProvisao13& d = GetDadosProvisao13();
  p[16].SetAsFloat(d.Adiant);
  p[17].SetAsFloat(d.Indeniz);
  p[28].SetAsFloat(d.IndenizFGTS);
  p[34].SetAsFloat(d.IndenizPIS);
  p[36].SetAsFloat(d.AdiantFGTS);
  // An adjustment and a difference that cancel each other are both dropped.
  auto cancelar = [&p](int ajuste, int difer, bool exigeDifer, double& recAjuste, double& recDifer) {
    const double a = p[ajuste].AsFloat(), df = p[difer].AsFloat();
    if (R2(-a) != R2(df)) return;
    if (exigeDifer && df == 0) return;
    p[ajuste].SetAsFloat(0);
    p[difer].SetAsFloat(0);
    // The record is cleared together with the row, so steps that read it afterwards do not spread
    // a cancelled amount over the shares. An adjustment of -50 with a difference of 50 leaves both
    // at 0.
    recAjuste = recDifer = 0;
  };
  cancelar(12, 18, false, d.Ajuste, d.DiferPgto);
  cancelar(19, 23, true, d.AjusteINSS, d.DiferPgtoINSS);
  cancelar(24, 29, true, d.AjusteFGTS, d.DiferPgtoFGTS);
  cancelar(30, 35, true, d.AjustePIS, d.DiferPgtoPIS);
}

// ---- Shares ------------------------------------------------------------------------------------------

void TCalcularProvisao13::ValoresPagoRateio(TDadosProvisaoRateada& r) {
  const TCalculoContainer& c = FContainer;
  const TDadosProvisao13& d = GetDadosProvisao13();
  const pl::TDateTime jan = pl::StartOfTheYear(c.FCompet);
  const std::string& fgts = FFuncDem ? d.EstrutsFGTSResc : d.EstrutsFGTS;
  const std::string& salario = FFuncDem ? d.EstrutsSalarioResc : d.EstrutsSalarioNormal;
  // The difference payments are taken from January to the competence with kind 3, while the plain
  // paid amounts below cover the competence alone.
  r.PagoDifMes12 = ValorPagoRateio(d.EstrutsSalarioNormal, r.CodigoCentroCusto, r.CodigoOutEmp, jan, c.FCompet, 3);
  r.PagoPISDifMes12 = ValorPagoRateio(d.EstrutsPIS, r.CodigoCentroCusto, r.CodigoOutEmp, jan, c.FCompet, 3);
  r.PagoFGTSDifMes12 = ValorPagoRateio(fgts, r.CodigoCentroCusto, r.CodigoOutEmp, jan, c.FCompet, 3);
  r.Pago = ValorPagoRateio(salario, r.CodigoCentroCusto, r.CodigoOutEmp, c.FCompet, c.FCompet, 0);
  r.PagoFGTS = ValorPagoRateio(fgts, r.CodigoCentroCusto, r.CodigoOutEmp, c.FCompet, c.FCompet, 2);
  r.PagoPIS = ValorPagoRateio(d.EstrutsPIS, r.CodigoCentroCusto, r.CodigoOutEmp, c.FCompet, c.FCompet, 0);
}

void TCalcularProvisao13::CalcularDiferencasRateio(TDadosProvisaoRateada& r) {
  TCalcularProvisao::CalcularDiferencasRateio(r);
  const TDadosProvisao13& t = GetDadosProvisao13();
  // The differences left by the base step are discarded, and the employee's own differences are
  // spread instead.
  r.DiferPgto = r.DiferPgtoFGTS = r.DiferPgtoINSS = r.DiferPgtoPIS = 0;
  // The share of the employee's paid amount, else of the month's accrual.
  auto parte = [](double pago, double totalPago, double mes, double totalMes) {
    const double s = pl::Dividir(pago, totalPago);
    return s != 0 ? s : pl::Dividir(mes, totalMes);
  };
  // A share with 300 of 1200 paid takes a quarter of the difference. If it has nothing paid, its
  // part of the month's accrual is used, so 40 of 100 gives 0.4.
  double s = parte(r.Pago, t.Pago, r.Mes, t.Mes);
  if (t.DiferPgto != 0) r.DiferPgto = s * t.DiferPgto;
  if (s == 0) s = parte(r.Pago, t.Pago, r.Mes, t.Mes);
  auto espalhar = [s](double totalDifer, double pago, double totalPago, double mes, double totalMes) {
    if (totalDifer == 0) return 0.0;
    double q = pl::Dividir(pago, totalPago);
    if (q == 0) q = pl::Dividir(mes, totalMes);
    // A charge with neither payment nor accrual in this share follows the fraction found for the
    // 13th itself.
    if (q == 0) q = s;
    return q * totalDifer;
  };
  r.DiferPgtoFGTS = espalhar(t.DiferPgtoFGTS, r.PagoFGTS, t.PagoFGTS, r.MesFGTS, t.MesFGTS);
  r.DiferPgtoINSS = espalhar(t.DiferPgtoINSS, r.PagoINSS, t.PagoINSS, r.MesINSS, t.MesINSS);
  r.DiferPgtoPIS = espalhar(t.DiferPgtoPIS, r.PagoPIS, t.PagoPIS, r.MesPIS, t.MesPIS);
}

void TCalcularProvisao13::CalcularAjusteRateio(TDadosProvisaoRateada& r) {
  TCalcularProvisao::CalcularAjusteRateio(r);
  // What follows is a fallback for a share whose adjustments add up to zero after the base step.
  if (r.Ajuste + r.AjusteINSS + r.AjusteFGTS + r.AjustePIS != 0) return;
  TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* ds = c.FcurCalculoRateio.get();
  if (ds == nullptr || !ds->Active()) return;
  double soma = 0, parte = 0;
  {
    // The competence's filter is this walk's own.
    struct TFiltro {
      pl::TnClientDataSet& ds;
      ~TFiltro() {
        // The cursor is shared by the shares and other steps, so the filter is removed on leaving
        // the block, also after an exception. Otherwise later reads would see only this
        // competence's rows.
        ds.SetFilter("");
        ds.SetFiltered(false);
      }
    } filtro{*ds};
    ds->SetFilter("Compet = " + pl::ValorParaFiltro(pl::Variant::FromDate(pl::DateOf(c.FCompet))) +
                  " and TipoEvento = 1");
    ds->SetFiltered(true);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const double valor = Numero(*ds, "ValorEvento");
      soma += valor;
      if (Codigo(*ds, "CodigoCentroCusto") == r.CodigoCentroCusto &&
          static_cast<int>(Codigo(*ds, "CodigoOutEmp")) == r.CodigoOutEmp)
        parte += valor;
    }
  }
  // The fraction is the share's event value over that of all shares in the competence: 600 of 2400
  // gives 0.25, and an employee adjustment of -80 gives the share -20.
  const double s = pl::Dividir(parte, soma);
  const TDadosProvisao13& t = GetDadosProvisao13();
  // Adjustments the base step already filled are kept; only those still at zero take the fraction.
  if (r.Ajuste == 0) r.Ajuste = t.Ajuste * s;
  if (r.AjusteINSS == 0) r.AjusteINSS = t.AjusteINSS * s;
  if (r.AjusteFGTS == 0) r.AjusteFGTS = t.AjusteFGTS * s;
  if (r.AjustePIS == 0) r.AjustePIS = t.AjustePIS * s;
}
