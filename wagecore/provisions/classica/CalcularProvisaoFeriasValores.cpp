// Classic vacation provision: the month's accrual, the balances, the payment
// differences and the adjustments of the five components (remuneration,
// employer INSS, FGTS, PIS and the one-third), and the row's parameters.
#include <algorithm>
#include <cmath>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/provisions/classica/CalcularProvisaoApoio.h"
#include "wagecore/provisions/classica/CalcularProvisaoFerias.h"

using namespace provisao_classica;

namespace {

// Drops the time part, so that a date key can match a column that holds plain dates in the lookups
// below.
pl::Variant D(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }
double R2(double v) { return pl::RoundValor(v, 2); }

// Yields 0 when TemLinha rejects the dataset, when the field is absent or when its value is not a
// number, so callers can use the result in arithmetic without tests of their own.
double CampoNumero(const pl::TnClientDataSet* ds, const char* nome) {
  const pl::TField* f = TemLinha(ds) ? ds->FindField(nome) : nullptr;
  return f == nullptr ? 0 : pl::VarToFloatDef(f->Value(), 0);
}
// After trimming, "1", "S" and "T" count as yes. Other text, lower case included, a missing field
// or no row counts as no.
bool CampoSim(const pl::TnClientDataSet* ds, const char* nome) {
  const pl::TField* f = TemLinha(ds) ? ds->FindField(nome) : nullptr;
  if (f == nullptr) return false;
  const std::string v = pl::Trim(f->AsString());
  return v == "1" || v == "S" || v == "T";
}

}  // namespace

// Previous balance of the period (0 when the row is absent).
double TCalcularProvisaoFerias::SaldoAnterior(const char* campo) const {
  // Reads whichever row is current and locates none, so the result depends on where the cursor was
  // left. MarcarSaldoUtilizado tries to leave it on the previous month's row, and CalcularSaldos
  // reads through here again later.
  const pl::TnClientDataSet* p = FContainer.FcurProvisao.get();
  if (p == nullptr || !p->Active() || p->IsEmpty()) return 0;
  const pl::TField* f = p->FindField(campo);
  return f == nullptr ? 0 : pl::VarToFloatDef(f->Value(), 0);
}

// Gathers the one-third beside what the base gathers. An apportioned event adds to its share's
// MesUmTerc, which CalcularAjusteRateio later divides by 12; a plain event adds to SaldoUmTerc,
// which holds the full value until CalcularTotaisProvisao turns it into a balance.
void TCalcularProvisaoFerias::CalcularTotal(TDadosEvento& evento) {
  TCalcularProvisao::CalcularTotal(evento);
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  if (!ChecarEstrutura(evento.CodigoEstrut, d.EstrutsUmTerc) || !EhProventoDesconto(evento.TipoEvento)) return;
  if (auto* rateio = dynamic_cast<TDadosRateio*>(&evento)) {
    if (auto* r = dynamic_cast<TDadosProvisaoRateadaFerias*>(&PegarDadosProvisaoRateada(*rateio)))
      r->MesUmTerc += evento.Valor;
  } else {
    d.SaldoUmTerc += evento.Valor;
  }
}

// A dismissed employee's salary and one-third are looked up under the termination structures,
// while PIS and FGTS use the same ones in both cases. PagoINSS is not touched here.
void TCalcularProvisaoFerias::SomarPagosDaCompetencia() {
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  d.SetPago(ValorPagoCompet(FFuncDem ? d.EstrutsSalarioResc : d.EstrutsSalarioNormal));
  d.SetPagoPIS(ValorPagoCompet(d.EstrutsPIS));
  d.SetPagoFGTS(ValorPagoCompet(d.EstrutsFGTS));
  d.PagoUmTerc = ValorPagoCompet(FFuncDem ? d.EstrutsUmTercResc : d.EstrutsUmTerc);
}

void TCalcularProvisaoFerias::MarcarSaldoUtilizado() {
  TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* p = c.FcurProvisao.get();
  if (p == nullptr || !p->Active()) return;
  if (container_busca::Localizar(*p, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis)})) {
    pl::TField* u = p->FieldByName("Utilizado");
    // The mark "2" must survive, because PreencherParametro tests for it to decide whether the
    // accrual moves into the adjustment.
    if (pl::Trim(u->AsString()) != "2") {
      p->Edit();
      u->SetAsString("1");
      p->Post();
    }
  }
  // Moves the cursor to the row of the month before the competence, since SaldoAnterior reads the
  // current row. A competence of 15 March looks for 1 February, and one in January for 1 December
  // of the previous year. Without such a row the buffers are cleared, so the row marked above is
  // not taken for the previous balance.
  if (!container_busca::Localizar(*p, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis),
                                       D(pl::IncMonth(pl::StartOfTheMonth(c.FCompet), -1))}))
    p->LimparBuffers();
}

// On entry the Saldo fields hold full gathered values; on exit they hold the balance up to the
// competence. The order matters: payments and days first, then accrual, balance, adjustment, and
// last the clearing of pairs that cancel out.
void TCalcularProvisaoFerias::CalcularTotaisProvisao() {
  TCalcularProvisao::CalcularTotaisProvisao();
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  SomarPagosDaCompetencia();
  CalculaDiasPagoNaCompet();
  NotificarUsuarioFuncionarioGozouMaisQueTemDireito();

  int diasDecorridos = 0, diasMes = 0, divisor = 0;
  PegarDivisores(diasDecorridos, diasMes, divisor, "ProporcCalculoFeriasDia");
  // Scales a full value to the days still due after absences: 3000 with a maximum of 30 days and
  // 24 due gives 3000 / 30 * 24 = 2400.
  const double dc = FDiasDireitoConsiderandoFalta;
  auto reduzir = [&](double v) { return pl::Dividir(v, FMaxDiasDireito) * dc; };
  d.SaldoRemuneracao = reduzir(d.SalBase + d.MediaHoraExtra + d.MediaValorVar + d.Adicional);
  // These reduced totals are taken now because the Saldo fields they come from are overwritten
  // further down.
  const double totINSS = reduzir(d.SaldoINSS), totUmTerc = reduzir(d.SaldoUmTerc), totFGTS = reduzir(d.SaldoFGTS),
               totPIS = reduzir(d.SaldoPIS);

  // Takes a time share of a total: 2400 with a divisor of 360 and 30 days in the month gives 200.
  // With the elapsed days as factor the same formula gives the balance to date.
  auto parte = [&](double total, double fator) { return pl::Dividir(total, divisor) * fator; };
  d.Mes = parte(d.SaldoRemuneracao, diasMes);
  d.MesFGTS = parte(totFGTS, diasMes);
  d.MesINSS = parte(totINSS, diasMes);
  d.MesPIS = parte(totPIS, diasMes);
  d.MesUmTerc = parte(totUmTerc, diasMes);

  const double antSaldo = SaldoAnterior("Saldo"), antFGTS = SaldoAnterior("SaldoFGTS"),
               antINSS = SaldoAnterior("SaldoINSS"), antPIS = SaldoAnterior("SaldoPIS"),
               antUmTerc = SaldoAnterior("Saldo1Terc");
  // The balance has three sources: elapsed days when the provision is not kept by twelfths; the
  // previous balance when the month earns no twelfth; otherwise the monthly share times the
  // twelfths, such as 200 * 5 = 1000.
  if (!PorAvos()) {
    d.Saldo = parte(d.SaldoRemuneracao, diasDecorridos);
    d.SaldoFGTS = parte(totFGTS, diasDecorridos);
    d.SaldoINSS = parte(totINSS, diasDecorridos);
    d.SaldoPIS = parte(totPIS, diasDecorridos);
    d.SaldoUmTerc = parte(totUmTerc, diasDecorridos);
  } else if (!FTemDireitoAvoFerias) {
    // Carrying the previous balance makes the plain adjustment below equal to minus the accrual,
    // so anular clears both and the month leaves no movement.
    d.Saldo = antSaldo;
    d.SaldoFGTS = antFGTS;
    d.SaldoINSS = antINSS;
    d.SaldoPIS = antPIS;
    d.SaldoUmTerc = antUmTerc;
  } else {
    d.Saldo = parte(d.SaldoRemuneracao, diasMes) * FAvosProvisao;
    d.SaldoFGTS = parte(totFGTS, diasMes) * FAvosProvisao;
    d.SaldoINSS = parte(totINSS, diasMes) * FAvosProvisao;
    d.SaldoPIS = parte(totPIS, diasMes) * FAvosProvisao;
    d.SaldoUmTerc = parte(totUmTerc, diasMes) * FAvosProvisao;
  }

  if ((EhPeriodoAquisitivoDireito12AvosComPgtoParcialCompetAnterior() ||
       EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetOuAnt()) &&
      !FoiParceladoUmTercoFerias()) {
    // Days still open after earlier payments, capped by the days due after absences: 30 due and 10
    // already paid leave 20, or 18 if absences reduced the right to 18.
    const double restantes = std::min(FDiasDireito - d.DiasPgtoCompetAnt, FDiasDireitoConsiderandoFalta);
    // Rebuilds the balance for the open days, adds back what was paid before and takes off the
    // previous balance and the accrual. A balance of 3000 over 30 days with 20 open gives 2000;
    // plus 1000 paid, less 2500 and 250, the adjustment is 250.
    auto ajuste = [&](double saldo, double pagoAnt, double anterior, double mes) {
      return R2(pl::Dividir(saldo, FDiasDireito) * restantes) + pagoAnt - (anterior + mes);
    };
    d.Ajuste = ajuste(d.Saldo, d.PagoAnt, antSaldo, d.Mes);
    d.AjusteFGTS = ajuste(d.SaldoFGTS, d.PagoAntFGTS, antFGTS, d.MesFGTS);
    d.AjusteINSS = ajuste(d.SaldoINSS, d.PagoAntINSS, antINSS, d.MesINSS);
    d.AjustePIS = ajuste(d.SaldoPIS, d.PagoAntPIS, antPIS, d.MesPIS);
    d.AjusteUmTerc = ajuste(d.SaldoUmTerc, d.PagoAntUmTerc, antUmTerc, d.MesUmTerc);
  } else {
    // The adjustment is what previous balance and accrual lack to reach the new balance: 1000 -
    // 200 - 750 = 50.
    d.Ajuste = d.Saldo - d.Mes - antSaldo;
    d.AjusteFGTS = d.SaldoFGTS - d.MesFGTS - antFGTS;
    d.AjusteINSS = d.SaldoINSS - d.MesINSS - antINSS;
    d.AjustePIS = d.SaldoPIS - d.MesPIS - antPIS;
    d.AjusteUmTerc = d.SaldoUmTerc - d.MesUmTerc - antUmTerc;
  }

  // Must come after the previous balances were read into the locals above, because it moves the
  // cursor and may clear the buffers.
  MarcarSaldoUtilizado();

  // An adjustment that undoes the accrual leaves neither.
  auto anular = [](double& mes, double& ajuste) {
    // Compares at two decimals, so tiny floating-point remainders do not keep a pair such as 200
    // and -200 alive.
    if (R2(-ajuste) == R2(mes)) mes = ajuste = 0;
  };
  anular(d.Mes, d.Ajuste);
  anular(d.MesFGTS, d.AjusteFGTS);
  anular(d.MesINSS, d.AjusteINSS);
  anular(d.MesPIS, d.AjustePIS);
  anular(d.MesUmTerc, d.AjusteUmTerc);
}

// Here the accrual is set equal to what was paid, with no balance and no adjustment, so the
// payment is recognised entirely in this competence.
void TCalcularProvisaoFerias::CalcularTotaisProvisaoRescCompl() {
  TCalcularProvisao::CalcularTotaisProvisaoRescCompl();
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  SomarPagosDaCompetencia();
  d.Mes = d.Pago;
  d.MesFGTS = d.PagoFGTS;
  d.MesPIS = d.PagoPIS;
  d.MesUmTerc = d.PagoUmTerc;
  // PagoINSS is used as it already stands, since SomarPagosDaCompetencia does not fill it.
  d.MesINSS = d.PagoINSS;
  d.Saldo = d.SaldoFGTS = d.SaldoINSS = d.SaldoPIS = d.SaldoUmTerc = 0;
  d.Ajuste = d.AjusteFGTS = d.AjusteINSS = d.AjustePIS = d.AjusteUmTerc = 0;
  TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* p = c.FcurProvisao.get();
  if (p != nullptr && p->Active() &&
      container_busca::Localizar(*p, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis)})) {
    pl::TField* u = p->FieldByName("Utilizado");
    if (pl::Trim(u->AsString()) != "2") {
      p->Edit();
      u->SetAsString("1");
      p->Post();
    }
  }
  // Has to run last: it spreads the record's final values over the shares by percentage, so a
  // value changed after it would not reach them.
  RatearRescisaoComplementar();
}

// The difference is what was paid, now and before, beyond the balance: 900 + 200 - 1000 = 100. If
// the provision is not being closed, or one of the two settled cases applies, the differences stay
// as the base left them.
void TCalcularProvisaoFerias::CalcularDiferencas() {
  TCalcularProvisao::CalcularDiferencas();
  if (!GetFecharProvisao() || EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetOuAnt() ||
      EhPeriodoAquisitivoDireitoQuitadoComPagamento13Aberto())
    return;
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  d.DiferPgto = d.Pago + d.PagoAnt - d.Saldo;
  d.DiferPgtoFGTS = d.PagoFGTS + d.PagoAntFGTS - d.SaldoFGTS;
  d.DiferPgtoINSS = d.PagoINSS + d.PagoAntINSS - d.SaldoINSS;
  d.DiferPgtoPIS = d.PagoPIS + d.PagoAntPIS - d.SaldoPIS;
  // The one-third gets a difference when it is not paid in instalments or its receipt exists, and
  // when absences did not cut the days due. Otherwise DiferPgtoUmTerc keeps its earlier value.
  if ((!FoiParceladoUmTercoFerias() || FTemReciboPagamentoUmTercoFerias) && FDiasDireito <= FDiasDireitoConsiderandoFalta)
    d.DiferPgtoUmTerc = d.PagoUmTerc + d.PagoAntUmTerc - d.SaldoUmTerc;
  // The helper receives the difference just computed and returns an amount to add to it, which may
  // be its exact opposite, so these lines must follow the assignments above.
  d.DiferPgtoFGTS += AplicarValorUmTercoNoReciboOriginal(d.PagoFGTS, d.DiferPgtoFGTS);
  d.DiferPgtoINSS += AplicarValorUmTercoNoReciboOriginal(d.PagoINSS, d.DiferPgtoINSS);
  d.DiferPgtoPIS += AplicarValorUmTercoNoReciboOriginal(d.PagoPIS, d.DiferPgtoPIS);
}

// Turns the balance before payments into the closing one. It relies on the accruals, adjustments,
// payments and differences already being in the record, and picks one of three ways: recompute for
// the open days, settle by arithmetic, or zero.
void TCalcularProvisaoFerias::CalcularSaldos() {
  TCalcularProvisao::CalcularSaldos();
  TCalculoContainer& c = FContainer;
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  const bool parceladoSemRecibo = FoiParceladoUmTercoFerias() && !FTemReciboPagamentoUmTercoFerias;
  const bool quitadoFalta = EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetOuAnt();
  if (EhPeriodoAquisitivoDireito12AvosComPgtoParcialCompetAnterior() && !quitadoFalta && !parceladoSemRecibo) {
    const double direito = FDiasFaltas < 1 ? FDiasDireito : FDiasDireitoConsiderandoFalta;
    // Never below zero, even when more days were enjoyed than due. With 30 days due, 10 paid
    // before and 5 now, 15 remain and a balance of 3000 becomes 1500.
    const double restantes = std::max(0.0, direito - (d.DiasPgtoCompetAnt + d.DiasPgtoCompet));
    auto reduzir = [&](double& saldo) { saldo = R2(pl::Dividir(saldo, FDiasDireito) * restantes); };
    reduzir(d.Saldo);
    reduzir(d.SaldoFGTS);
    reduzir(d.SaldoINSS);
    reduzir(d.SaldoPIS);
    reduzir(d.SaldoUmTerc);
    // Finds the amount that makes the movement end at the recomputed balance: 1500 - (2000 + (750
    // + 250 - 1000) - 600) = 100. The balances must therefore be reduced before this is called.
    auto difer = [](double saldo, double anterior, double ajuste, double mes, double pagoAnt, double pago) {
      return saldo - (anterior + (ajuste + mes - pagoAnt) - pago);
    };
    d.DiferPgto = difer(d.Saldo, SaldoAnterior("Saldo"), d.Ajuste, d.Mes, d.PagoAnt, d.Pago);
    if (!FoiParceladoUmTercoFerias() && d.DiasPgtoCompet > 0)
      d.DiferPgto += difer(d.SaldoUmTerc, SaldoAnterior("Saldo1Terc"), d.AjusteUmTerc, d.MesUmTerc, d.PagoAntUmTerc,
                           d.PagoUmTerc);
    d.DiferPgtoFGTS = difer(d.SaldoFGTS, SaldoAnterior("SaldoFGTS"), d.AjusteFGTS, d.MesFGTS, d.PagoAntFGTS, d.PagoFGTS);
    d.DiferPgtoINSS = difer(d.SaldoINSS, SaldoAnterior("SaldoINSS"), d.AjusteINSS, d.MesINSS, d.PagoAntINSS, d.PagoINSS);
    d.DiferPgtoPIS = difer(d.SaldoPIS, SaldoAnterior("SaldoPIS"), d.AjustePIS, d.MesPIS, d.PagoAntPIS, d.PagoPIS);
    d.DiferPgtoFGTS += AplicarValorUmTercoNoReciboOriginal(d.PagoFGTS, d.DiferPgtoFGTS);
    d.DiferPgtoINSS += AplicarValorUmTercoNoReciboOriginal(d.PagoINSS, d.DiferPgtoINSS);
    d.DiferPgtoPIS += AplicarValorUmTercoNoReciboOriginal(d.PagoPIS, d.DiferPgtoPIS);
  } else if (!quitadoFalta || FoiParceladoUmTercoFerias()) {
    // In this state payments do not lower the balance: the previous one is carried on, and
    // PreencherParametro clears the matching adjustments and accruals when its receipt or leftover
    // case applies.
    if (EhPeriodoAquisitivoDireitoQuitadoComPagamento13Aberto()) {
      d.Saldo = SaldoAnterior("Saldo");
      d.SaldoFGTS = SaldoAnterior("SaldoFGTS");
      d.SaldoINSS = SaldoAnterior("SaldoINSS");
      d.SaldoPIS = SaldoAnterior("SaldoPIS");
      d.SaldoUmTerc = SaldoAnterior("Saldo1Terc");
    } else {
      // With the difference from CalcularDiferencas this closes at zero: 1000 + 100 - 900 - 200 =
      // 0. If no difference was set, the balance less the payments remains.
      d.Saldo = d.Saldo + d.DiferPgto - d.Pago - d.PagoAnt;
      d.SaldoFGTS = d.SaldoFGTS + d.DiferPgtoFGTS - d.PagoFGTS - d.PagoAntFGTS;
      d.SaldoINSS = d.SaldoINSS + d.DiferPgtoINSS - d.PagoINSS - d.PagoAntINSS;
      d.SaldoPIS = d.SaldoPIS + d.DiferPgtoPIS - d.PagoPIS - d.PagoAntPIS;
      d.SaldoUmTerc = d.SaldoUmTerc + d.DiferPgtoUmTerc - d.PagoUmTerc - d.PagoAntUmTerc;
    }
  } else {
    d.Saldo = d.SaldoFGTS = d.SaldoINSS = d.SaldoPIS = d.SaldoUmTerc = 0;
  }

  // Part of the balance already enjoyed in the competence.
  if (!(PorAvos() && FDiasDireito > 0 && d.DiasPagos > 0)) return;
  double resto = 0, fator = 0;
  if (d.Pago + d.PagoAnt > 0 && d.Saldo > 0) {
    // Value of the accrued twelfths, from which the enjoyed days are taken: 3000 / 12 * 12 = 3000,
    // and with 10 of 30 days paid the rest is 2000.
    const double total = R2(d.SaldoRemuneracao / 12 * FAvosProvisao);
    resto = total - R2(total / FDiasDireito * d.DiasPagos);
    d.EstJaPago = d.Saldo - resto;
    d.Saldo = resto + d.EstJaPago;
    fator = pl::Dividir(resto, resto + d.EstJaPago);
    // A tiny value replaces zero because the one-third's block below reads a zero factor as "the
    // plain balance was not split" and would be skipped.
    if (fator == 0) fator = 0.000001;
  }
  if (d.PagoUmTerc + d.PagoAntUmTerc > 0 && d.SaldoUmTerc > 0 && fator != 0) {
    const double soma = resto + d.EstJaPagoUmTerc;
    fator = soma == 0 ? 1 : resto / soma;
    if (fator == 0) fator = 0.000001;
    resto = R2(d.SaldoUmTerc * fator);
    d.EstJaPagoUmTerc = d.SaldoUmTerc - resto;
    d.SaldoUmTerc = resto;
  }
  const pl::TnClientDataSet* tc = c.FcurTipoContrato.get();
  // FGTS is recomputed on the remaining remuneration plus one-third, so both must be final here.
  // With 2000 + 666.67 and a rate of 8 it gives 213.33; whatever the old balance held beyond that
  // goes to EstJaPagoFGTS, which PreencherParametro takes off the adjustment.
  if (CampoSim(tc, "CalculaFGTS") && CampoSim(c.FcurFuncionario.get(), "OptanteFgts") && d.SaldoFGTS > 0) {
    // The additional percentage counts up to and including the cut-off day; later competences use
    // the base rate alone.
    const double adicional = pl::DateOf(c.FCompet) <= pl::EncodeDate(2006, 12, 31) ? CampoNumero(tc, "PercAdicFGTS") : 0;
    const double r = R2((d.Saldo + d.SaldoUmTerc) * (CampoNumero(tc, "PercFGTS") + adicional) / 100);
    d.EstJaPagoFGTS = d.SaldoFGTS - r;
    d.SaldoFGTS = r;
  }
  if (d.SaldoINSS > 0 && !c.FEmpresaTemProcessos && FindGPS(0)) {
    const double r = CalcularINSSParteEmpresa(0, d.Saldo + d.SaldoUmTerc, 0, false, true).ValorAcum;
    d.EstJaPagoINSS = d.SaldoINSS - r;
    d.SaldoINSS = r;
  }
  if (CampoSim(tc, "CalculaPIS") && d.SaldoPIS > 0) {
    // The rate stays 0 when the company has no configuration row; the new balance is then 0 and
    // the old one moves whole to EstJaPagoPIS.
    double percPIS = 0;
    if (c.FcurCfgEmpresaMox && container_busca::Localizar(*c.FcurCfgEmpresaMox, {c.FCodigoEmpresa}))
      percPIS = CampoNumero(c.FcurCfgEmpresaMox.get(), "PERCPIS");
    const double r = R2((d.Saldo + d.SaldoUmTerc) * percPIS / 100);
    d.EstJaPagoPIS = d.SaldoPIS - r;
    d.SaldoPIS = r;
  }
}

// Writes off the balance of a period ended by leave. The balances are taken from the differences
// before being zeroed; the one-third's goes into DiferPgto, which shares its row position with
// DiferPgtoUmTerc. With 900 and 300 left, DiferPgto falls by 1200.
void TCalcularProvisaoFerias::CalcularAjustes() {
  TCalcularProvisao::CalcularAjustes();
  if (!PeriodoAquisitivoQuitadoPorAfastamento()) return;
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  d.DiferPgto -= d.Saldo + d.SaldoUmTerc;
  d.DiferPgtoINSS -= d.SaldoINSS;
  d.DiferPgtoFGTS -= d.SaldoFGTS;
  d.DiferPgtoPIS -= d.SaldoPIS;
  d.Saldo = d.SaldoINSS = d.SaldoFGTS = d.SaldoPIS = d.SaldoUmTerc = 0;
}

// Returns a correction for the caller to add to a charge's difference. It is 0 unless the
// one-third is paid in instalments and has no receipt yet.
double TCalcularProvisaoFerias::AplicarValorUmTercoNoReciboOriginal(double pago, double diferenca) {
  if (!FoiParceladoUmTercoFerias() || FTemReciboPagamentoUmTercoFerias) return 0;
  TCalculoContainer& c = FContainer;
  bool incidencia = false;
  if (c.FEmpresaTemProcessos && c.FCloneCurEventoEstrut && c.FcurEventoProcesso &&
      container_busca::Localizar(*c.FCloneCurEventoEstrut, {std::string("03.01.50.01")})) {
    // The event code is read by column position, so the column order of this dataset matters.
    const int evento = pl::VarToIntDef(c.FCloneCurEventoEstrut->Fields(1)->Value(), 0);
    incidencia = container_busca::Localizar(*c.FcurEventoProcesso, {c.FCodigoEmpresa, evento, 2});
  }
  const double perc = CampoNumero(c.curSindicato.get(), "PERC1TERCFERIAS");
  if (diferenca != 0 && incidencia && pago > 0) return pago * perc / 100;
  // Returning the opposite makes the caller's sum zero: a difference of 50 becomes 50 - 50 = 0.
  // Without incidence and with a payment, the result is instead the union's percentage of it, such
  // as 300 * 30 / 100 = 90.
  if (incidencia || pago <= 0) return -diferenca;
  return pago * perc / 100;
}

// ---- The row's parameters -------------------------------------------------------------------------

void TCalcularProvisaoFerias::PreencherParametro(pl::TParams& p) {
  // The base fills the row first and the lines below overwrite or extend it. Later changes to
  // positions are carried into the record too, because the share methods read their totals from
  // there.
  TCalcularProvisao::PreencherParametro(p);
  TCalculoContainer& c = FContainer;
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  p[3].SetAsDate(pl::DateOf(c.FDataInicioPerAquis));
  // Both ends of the period count, and times of day are ignored. A zero dismissal date means none.
  const bool demNoPeriodo = c.FDataDemFunc > 0 && pl::DateOf(c.FDataDemFunc) >= pl::DateOf(c.FDataInicial) &&
                            pl::DateOf(c.FDataDemFunc) <= pl::DateOf(c.FDataFinal);
  if (demNoPeriodo && d.DiasPagos > 0) p[7].SetAsInteger(static_cast<int>(pl::Round(FAvosFerias)));
  p[18].SetAsFloat(d.DiferPgto + d.DiferPgtoUmTerc);
  p[37].SetAsFloat(d.AjusteUmTerc);
  p[38].SetAsFloat(d.MesUmTerc);
  p[39].SetAsFloat(d.SaldoUmTerc);
  p[40].SetAsFloat(d.PagoUmTerc);
  p[41].SetAsFloat(d.DiasPgtoCompetAnt);
  p[42].SetAsFloat(d.DiasPgtoCompet);

  auto v = [&p](int i) { return p[i].AsFloat(); };
  auto set = [&p](int i, double x) { p[i].SetAsFloat(x); };
  // Adjustment, accrual and difference positions of each charge, with the
  // record's members.
  struct TComponente {
    int a, m, dif;
    double *ajuste, *mes, *diferenca, *pagoAnt, *estJaPago;
  };
  TComponente encargos[] = {
      {19, 20, 23, &d.AjusteINSS, &d.MesINSS, &d.DiferPgtoINSS, &d.PagoAntINSS, &d.EstJaPagoINSS},
      {24, 25, 29, &d.AjusteFGTS, &d.MesFGTS, &d.DiferPgtoFGTS, &d.PagoAntFGTS, &d.EstJaPagoFGTS},
      {30, 31, 35, &d.AjustePIS, &d.MesPIS, &d.DiferPgtoPIS, &d.PagoAntPIS, &d.EstJaPagoPIS},
  };
  // Remuneration and one-third both point at position 18, which holds the sum of their
  // differences. They have no already-paid pointer, so just the charges lose that part below. The
  // charges are copied from the list above, and both copies write to the same record members.
  TComponente todos[] = {
      {37, 38, 18, &d.AjusteUmTerc, &d.MesUmTerc, &d.DiferPgtoUmTerc, &d.PagoAntUmTerc, nullptr},
      {12, 13, 18, &d.Ajuste, &d.Mes, &d.DiferPgto, &d.PagoAnt, nullptr},
      encargos[0],
      encargos[1],
      encargos[2],
  };

  // A period whose receipt closed it, or a balance no period used: the
  // accrual moves into the adjustment.
  const bool reciboAchado =
      c.curReciboFerias && c.curReciboFerias->Active() &&
      container_busca::Localizar(*c.curReciboFerias, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis)});
  // True when the previous month's row of this period carries the mark "2", the one
  // MarcarSaldoUtilizado refuses to overwrite.
  bool sobra = false;
  if (c.FcurProvisao && c.FcurProvisao->Active() &&
      container_busca::Localizar(*c.FcurProvisao, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis),
                                                   D(pl::IncMonth(pl::StartOfTheMonth(c.FCompet), -1))}))
    sobra = pl::Trim(c.FcurProvisao->FieldByName("Utilizado")->AsString()) == "2";
  if ((reciboAchado || sobra) && !FFuncDemNormComplMesDif) {
    // A receipt counts here when its period ended strictly before the competence; a leftover
    // balance needs no such test. An adjustment of 50 and an accrual of 200 become 250 and 0.
    if (sobra || (reciboAchado && DataFinalPeriodoAquisRecibo() < pl::DateOf(c.FCompet))) {
      for (TComponente& k : todos) {
        set(k.a, *k.ajuste + *k.mes);
        set(k.m, 0);
        *k.mes = 0;
      }
    }
    // Matters when the move above did not happen, since after it the accrual is already 0. The
    // record's adjustment is brought into line by the next loop.
    if (FAvosProvisao == 0) {
      for (TComponente& k : todos) {
        if (v(k.a) == -v(k.m)) {
          set(k.a, 0);
          set(k.m, 0);
          *k.mes = 0;
        }
      }
    }
    // Takes earlier payments off the adjustment and copies the result into the record, so row and
    // record agree again: 250 less 100 paid before leaves 150.
    for (TComponente& k : todos) {
      set(k.a, v(k.a) - *k.pagoAnt - (k.estJaPago != nullptr ? *k.estJaPago : 0));
      *k.ajuste = v(k.a);
    }
    if (EhPeriodoAquisitivoDireitoQuitadoComPagamento13Aberto()) {
      for (TComponente& k : todos) {
        set(k.a, 0);
        set(k.m, 0);
        *k.ajuste = *k.mes = 0;
      }
    }
  }

  // Adjustments that merely mirror the payment difference are dropped together with it: -80 and
  // -20 against 100 leave three zeros. The accruals at 13 and 38 are not touched.
  if (R2(-(v(12) + v(37))) == R2(v(18))) {
    set(12, 0);
    set(18, 0);
    set(37, 0);
    d.Ajuste = d.AjusteUmTerc = d.DiferPgto = d.DiferPgtoUmTerc = 0;
  }
  for (TComponente& k : encargos) {
    // The same cancelling for a single charge, at two decimals: an adjustment of -30 and a
    // difference of 30 both go.
    if (R2(-v(k.a)) == R2(v(k.dif))) {
      set(k.a, 0);
      set(k.dif, 0);
      *k.ajuste = *k.diferenca = 0;
    } else if (v(12) + v(18) != 0 && R2(-v(12)) == R2(v(18))) {
      set(k.dif, v(k.dif) + v(k.a));
      set(k.a, 0);
      *k.diferenca = v(k.dif);
      *k.ajuste = 0;
    }
  }

  bool zerado = false;
  // Now the accruals join the test: -300 + 200 - 100 + 66.67 = -133.33 cancels a difference of
  // 133.33. The first condition keeps a row without difference or INSS payment from counting as
  // cancelled, which would make the next loop fold the charges.
  if ((R2(v(18)) != 0 || d.PagoINSS > 0) && R2(-(v(12) + v(13) + v(37) + v(38))) == R2(v(18))) {
    zerado = true;
    for (int i : {12, 13, 18, 37, 38}) set(i, 0);
    d.Mes = d.MesUmTerc = d.Ajuste = d.AjusteUmTerc = d.DiferPgto = d.DiferPgtoUmTerc = 0;
  }
  // Once remuneration and one-third have vanished, a charge that does not cancel by itself is
  // gathered into its difference, keeping its net amount: 40 - 70 + 20 leaves -10 there and zero
  // in the other two.
  for (TComponente& k : encargos) {
    if (R2(-(v(k.a) + v(k.m))) == R2(v(k.dif))) {
      set(k.a, 0);
      set(k.m, 0);
      set(k.dif, 0);
      *k.ajuste = *k.mes = *k.diferenca = 0;
    } else if (zerado) {
      set(k.dif, v(k.dif) + v(k.a) + v(k.m));
      set(k.a, 0);
      set(k.m, 0);
      *k.diferenca = v(k.dif);
      *k.ajuste = *k.mes = 0;
    }
  }
}
