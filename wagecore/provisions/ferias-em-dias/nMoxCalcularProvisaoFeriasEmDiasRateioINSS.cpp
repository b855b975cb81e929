// Employer INSS of the apportioned vacation provision in days: month, paid,
// final balance, branch transfer, adjustment and payment difference of the
// shares, and the write-back of their totals into the employee's row.
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"

using Rateio = TnMoxCalcularProvisaoFeriasEmDiasRateio;
using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;

namespace {

// An empty code and one that is not a number both become 0, which the callers treat as a share
// without another company.
int CodigoOutraEmpresa(const pl::Variant& v) { return v.IsClear() ? 0 : pl::VarToIntDef(v, 0); }

}  // namespace

// Both rules must hold: transfer values are generated, and this competence is the one of the
// branch change. The paid, final-balance and transfer steps switch on this, so they have to agree
// on it within one run.
bool Rateio::IsCompetTransferencia() const {
  return FServicos.IsGeraValorTransferenciaFilial(FContainer, FCursoresProvisao) &&
         FServicos.IsCompetTrocaFilial(FContainer, FCursoresProvisao);
}

// The share's part of the competence's earnings; else the employee's fixed
// percentage for its cost centre and other company.
double Rateio::GetPercentualRateioAjusteINSS(const TRateio& d) {
  // The result is a fraction that multiplies amounts directly: 0.25 of 80.00 gives 20.00. When
  // both sources give 0, the share gets nothing of the amounts multiplied by it.
  double f = Funcoes::GetPercentualRateio(FContainer, d);
  if (f == 0) f = FServicos.GetPercentualRateioCentroCusto(d);
  return f;
}

double Rateio::INSSParteEmpresa(int codigoOutraEmpresa, double saldo) {
  return FServicos.PegarINSSParteEmpresaRateio(FDadosProvisaoFeriasEmDias, FContainer, codigoOutraEmpresa, saldo);
}

// The eSocial employer rates of the share go into the provision record,
// which keeps those of the last share that set them.
void Rateio::AtualizarAliquotasINSS(const TRateio& d) {
  // Because the record is shared, this has to run for a share right before its rates are used;
  // after a call for another share the earlier rates are gone. Without the eSocial calculation the
  // record keeps the rates it already has.
  if (!FDadosProvisaoFeriasEmDias.CalcularINSSeSocialCP()) return;
  const TnAliquotasInss a = FServicos.GetAliquotasInssRateioOutraEmpresaPatronalEsocial(d);
  TDados& e = FDadosProvisaoFeriasEmDias;
  e.SetPercentualAposentadoriaEspecial(a.PercentualAposentadoriaEspecial);
  e.SetPercentualTerceiros(a.PercentualTerceiros);
  e.SetPercentualRateFap(a.PercentualRateFap);
  e.SetPercentualEmpresa(a.PercentualEmpresa);
  e.SetPercentualEntidadeFinan(a.PercentualEntidadeFinan);
}

// ---- First pass ------------------------------------------------------------------------------

void Rateio::CalcularProvisaoMesINSS(const TDadosRateio& linha, TRateio& d) {
  // Only rows of the INSS provision event carry the base for this value; the rows of other events
  // leave the share as it is.
  if (linha.CodigoEvento != cEventoINSSProvisao) return;
  // Rows of another company add up, each with the employer part of its own amount. In the other
  // case the employee's whole month INSS is assigned, not added, so repeated rows do not multiply
  // it; RatearProvisaoMesINSS later turns it into the share's part.
  if (FServicos.HasGPS(FContainer, FDadosProvisaoFeriasEmDias, d.CodigoOutEmpEmp) && linha.CodigoOutEmp > 0)
    d.SetProvisaoMesINSS(d.ProvisaoMesINSS() + INSSParteEmpresa(linha.CodigoOutEmp, linha.Valor));
  else
    d.SetProvisaoMesINSS(FDadosProvisaoFeriasEmDias.ProvisaoMesINSS());
}

// The share's remuneration and one-third so far, at its eSocial rates.
void Rateio::CalcularProvisaoMesINSSeSocialCP(const TDadosRateio& linha, TRateio& d) {
  if (linha.CodigoEvento != cEventoINSSProvisao) return;
  AtualizarAliquotasINSS(d);
  const TDados& e = FDadosProvisaoFeriasEmDias;
  // The five rates are read back from the record after the update above, so they belong to this
  // share when the eSocial calculation is on. Example: rates adding up to 27.8 on 900 of
  // remuneration and 300 of one-third give 1200 * 27.8 / 100 = 333.60. The value is assigned, so a
  // later row recalculates it on the amounts reached by then.
  const double percentual = e.PercentualAposentadoriaEspecial() + e.PercentualTerceiros() + e.PercentualRateFap() +
                            e.PercentualEmpresa() + e.PercentualEntidadeFinan();
  d.SetProvisaoMesINSS((d.ProvisaoMesRemuneracao() + d.ProvisaoMesTercoFerias()) * percentual / 100);
}

// The running total follows the share's value: a share fed by several rows
// (class types) counts once.
void Rateio::CalcularProvisaoPagoINSS(const TDadosRateio& linha, TRateio& d) {
  if (IsCompetTransferencia()) {
    CalcularProvisaoPagoINSSTransfFilial(linha, d);
    return;
  }
  if (FDadosProvisaoFeriasEmDias.PagoINSS() == 0 || linha.CodigoEvento != cEventoINSSProvisao) return;
  if (!FServicos.HasGPS(FContainer, FDadosProvisaoFeriasEmDias, pl::Variant(linha.CodigoOutEmp))) return;
  // Example: 100 paid and a fraction of 0.4. The first row moves the share from 0 to 40 and the
  // total by 40; a second row of the same share sets 40 again and moves the total by 0.
  const double anterior = d.PagoINSS();
  d.SetPagoINSS(FDadosProvisaoFeriasEmDias.PagoINSS());
  d.SetPagoINSS(d.PagoINSS() * GetPercentualRateioAjusteINSS(d));
  FTotais.PagoINSS += d.PagoINSS() - anterior;
}

void Rateio::CalcularProvisaoPagoINSSTransfFilial(const TDadosRateio& linha, TRateio& d) {
  if (FDadosProvisaoFeriasEmDias.PagoINSS() == 0 || linha.CodigoEvento != cEventoINSSProvisao) return;
  if (!FServicos.HasGPS(FContainer, FDadosProvisaoFeriasEmDias, pl::Variant(linha.CodigoOutEmp))) return;
  // Kept so that the total moves by the change in the share's stored value and not by the amount
  // of the row.
  const double anterior = d.PagoINSS();
  const double v = FServicos.PegarValorPagoINSSRateio(FContainer, linha, d, FDadosProvisaoFeriasEmDias);
  d.SetPagoINSS((d.PagoINSS() + v) * -1);
  FTotais.PagoINSS += d.PagoINSS() - anterior;
}

// ---- Final balance ----------------------------------------------------------------------------

// A one-third event of the month under a process whose decision covers the
// one-third (bit 1) leaves the one-third out of the INSS base.
bool Rateio::BaseTercoProcessoJudAdmNaoIncideCalculo() {
  // One matching event is enough, and nothing sets the result back to false. An event has to pass
  // every filter: not a procedure 090 base event, a positive value, and exactly this structure
  // once blanks are trimmed.
  bool resultado = false;
  pl::TnClientDataSet* processos = FServicos.CurProcessoAdmJud(FCursoresProvisao);
  for (const auto& evento : FContainer.FEventoCalculado) {
    if (IsEventoBaseProcedimento090(evento->CodigoEvento)) continue;
    if (evento->Valor <= 0) continue;
    if (pl::Trim(evento->CodigoEstrut) != "03.01.50.01") continue;
    // Without a process there is no decision to apply, so the one-third stays in the base.
    if (processos == nullptr || processos->IsEmpty()) continue;
    if (pl::BitLigado(processos->FieldByName("ABRANGENCIADECISAO")->AsString(), 1)) resultado = true;
  }
  return resultado;
}

void Rateio::CalcularSaldoFinalINSS() {
  // The transfer competence replaces this calculation completely; the two are never combined for a
  // share.
  if (IsCompetTransferencia()) {
    CalcularSaldoFinalInssTransfFilial();
    return;
  }
  const TDados& e = FDadosProvisaoFeriasEmDias;
  const auto [primeira, fim] = FaixaLinhasRateio();
  for (int i = primeira; i < fim; ++i) {
    const TDadosRateio& linha = *FContainer.FRateioCalculado[i];
    if (!ValidarLoop(linha) || linha.CodigoEvento != cEventoINSSProvisao) continue;
    TRateio* d = FindDadosRateioOutraEmpresa(linha);
    // A row without a share ends the pass, not just this row.
    if (d == nullptr) return;
    // Without a GPS table the share holds the employee's whole balance; GetCalculoAjusteINSS
    // scales it by the fraction when the share has no other company.
    double v = e.SaldoFinalInss();
    if (FServicos.HasGPS(FContainer, e, d->CodigoOutEmpEmp)) {
      // Has to come before INSSParteEmpresa, which hands the same record to the service.
      AtualizarAliquotasINSS(*d);
      // The order of the cases matters: a decision that takes out the one-third wins over the
      // eSocial base. The two company flags are tested first, so the events are scanned only when
      // processes count. Example of the eSocial case: a base of 3000 with 20 balance days and 700
      // of one-third gives 3000 / 30 * 20 + 700 = 2700.
      double base;
      if (FContainer.FEmpresaTemProcessos && FContainer.FCalculoComProcessos &&
          BaseTercoProcessoJudAdmNaoIncideCalculo())
        base = e.SaldoFinalRemuneracao();
      else if (e.CalcularINSSeSocialCP())
        base = e.ProvisaoBaseInssPatronaleSocial() / 30 * e.DiasSaldoCompet() + e.SaldoFinalTercoFerias();
      else
        base = e.SaldoFinalRemuneracao() + e.SaldoFinalTercoFerias();
      v = INSSParteEmpresa(linha.CodigoOutEmp, base);
    }
    d->SetSaldoFinalINSS(v);
    FTotais.SaldoFinalINSS = d->SaldoFinalINSS();
  }
}

// In the competence of a branch transfer each share's balance is the INSS of
// its part of the employee's balance; a share without a GPS table gets 0
// (never the value of the share before it).
void Rateio::CalcularSaldoFinalInssTransfFilial() {
  const TDados& e = FDadosProvisaoFeriasEmDias;
  const auto [primeira, fim] = FaixaLinhasRateio();
  for (int i = primeira; i < fim; ++i) {
    const TDadosRateio& linha = *FContainer.FRateioCalculado[i];
    if (!ValidarLoop(linha) || linha.CodigoEvento != cEventoINSSProvisao) continue;
    TRateio* d = FindDadosRateioOutraEmpresa(linha);
    if (d == nullptr) return;
    double w = 0;
    if (FServicos.HasGPS(FContainer, e, d->CodigoOutEmpEmp)) {
      // Unlike the normal balance, the fraction is applied to the base before the INSS is taken
      // from it, so the share's balance is already its own part and needs no later scaling.
      const double f = GetPercentualRateioAjusteINSS(*d);
      double base = e.SaldoFinalRemuneracao();
      if (!(FContainer.FEmpresaTemProcessos && FContainer.FCalculoComProcessos &&
            BaseTercoProcessoJudAdmNaoIncideCalculo()))
        base += e.SaldoFinalTercoFerias();
      // A fraction of 0.25 on a base of 2700 leaves 675; 0 and 1 leave the base whole.
      if (f > 0 && f != 1) base = Funcoes::CalcularSemArredondar(f * base);
      AtualizarAliquotasINSS(*d);
      w = INSSParteEmpresa(linha.CodigoOutEmp, base);
    }
    // Several rows can lead to the same share; adding only the change keeps its balance in the
    // total once.
    const double anterior = d->SaldoFinalINSS();
    d->SetSaldoFinalINSS(w);
    FTotais.SaldoFinalINSS += d->SaldoFinalINSS() - anterior;
  }
}

// ---- Second pass -------------------------------------------------------------------------------

void Rateio::RatearProvisaoMesINSS(TRateio& d) {
  // Works in place on what the first pass left, so it runs once per share: for another company 90
  // becomes 90 / 30 * 10 = 30 with 10 acquired days, and a second run would cut it again. Without
  // another company the first-pass value is ignored: an employee value of 200 at 0.25 gives 50. It
  // has to precede the adjustment and the payment difference, which read the result.
  const TDados& e = FDadosProvisaoFeriasEmDias;
  if (e.ProvisaoMesINSS() != 0) {
    if (CodigoOutraEmpresa(d.CodigoOutEmpEmp) > 0)
      d.SetProvisaoMesINSS(d.ProvisaoMesINSS() / 30 * e.DiasAdquiridosCompet());
    else
      d.SetProvisaoMesINSS(e.ProvisaoMesINSS() * GetPercentualRateioAjusteINSS(d));
  } else {
    // Clears what the first pass may have put in the share, so it cannot exceed an employee who
    // has no month INSS.
    d.SetProvisaoMesINSS(0);
  }
  FTotais.ProvisaoMesINSS += d.ProvisaoMesINSS();
}

// Must run before CalcularAjusteINSS and CalcularDiferencaPagamentoINSS, whose transfer formula
// reads this value. Outside a transfer competence the share's value is left alone.
void Rateio::RatearProvisaoMesINSSTranfFilial(TRateio& d) {
  if (!IsCompetTransferencia()) return;
  d.SetTransferenciaFilialInss(FDadosProvisaoFeriasEmDias.TransferenciaFilialInss() * GetPercentualRateioAjusteINSS(d));
}

void Rateio::CalcularAjusteINSS(TRateio& d) {
  // The open provision gets an adjustment and the closed one a payment difference;
  // CalcularDiferencaPagamentoINSS has the opposite guard, so one share never gets both in a run.
  if (!Funcoes::IsProvisaoAberta(FDadosProvisaoFeriasEmDias)) return;
  // With the transfer rule on but outside the month of the change, neither branch runs and the
  // share keeps the adjustment it had. The transfer result is negated here, while the payment
  // difference takes it with its own sign.
  if (!FServicos.IsGeraValorTransferenciaFilial(FContainer, FCursoresProvisao))
    d.SetAjusteINSS(GetCalculoAjusteINSS(d));
  else if (FServicos.IsCompetTrocaFilial(FContainer, FCursoresProvisao))
    d.SetAjusteINSS(-GetCalculoAjusteINSSTransfFilial(d));
  FTotais.AjusteINSS += d.AjusteINSS();
}

void Rateio::CalcularDiferencaPagamentoINSS(TRateio& d) {
  if (Funcoes::IsProvisaoAberta(FDadosProvisaoFeriasEmDias)) return;
  if (FServicos.IsGeraValorTransferenciaFilial(FContainer, FCursoresProvisao)) {
    // This zero is what remains when the transfer rule is on but the competence is not the one of
    // the change.
    d.SetDiferencaPagamentoINSS(0);
    if (FServicos.IsCompetTrocaFilial(FContainer, FCursoresProvisao))
      d.SetDiferencaPagamentoINSS(GetCalculoAjusteINSSTransfFilial(d));
  } else {
    d.SetDiferencaPagamentoINSS(GetCalculoAjusteINSS(d));
  }
  FTotais.DiferencaPagamentoINSS += d.DiferencaPagamentoINSS();
}

double Rateio::CalculoAjusteINSS(double saldoFinal, double saldoAnterior, double provisaoMes, double pago) {
  // The amount that closes the balance: previous, month, paid and this result add up to the final
  // balance. Paid enters with its sign, so -10 lowers what has been reached.
  return saldoFinal - (saldoAnterior + provisaoMes + pago);
}

double Rateio::GetCalculoAjusteINSS(const TRateio& d) {
  // The share of another company already has its own final balance and is taken whole; otherwise
  // the balance is scaled by the fraction. The previous balance exists only for the employee and
  // is scaled in both cases, while month and paid are already the share's. Example without another
  // company at 0.25: final 800 and previous 600 become 200 and 150, and with month 40 and paid 0
  // the result is 200 - 190 = 10.
  const double f = GetPercentualRateioAjusteINSS(d);
  const double saldoFinal = CodigoOutraEmpresa(d.CodigoOutEmpEmp) != 0 ? d.SaldoFinalINSS() : d.SaldoFinalINSS() * f;
  return CalculoAjusteINSS(saldoFinal, FDadosProvisaoFeriasEmDias.SaldoAnteriorInss() * f, d.ProvisaoMesINSS(),
                           d.PagoINSS());
}

double Rateio::GetCalculoAjusteINSSTransfFilial(const TRateio& d) const {
  // No fraction is needed, as all four values are already the share's. Example: transfer 100, paid
  // -20, final 90 and month 15 give 100 - 20 - 90 + 15 = 5, which becomes an adjustment of -5 or a
  // payment difference of 5.
  return d.TransferenciaFilialInss() + d.PagoINSS() - d.SaldoFinalINSS() + d.ProvisaoMesINSS();
}

// ---- Write-back ------------------------------------------------------------------------------------

void Rateio::AtualizarValoresINSSEmpresa() {
  // Belongs after the closing rounding: the rounding compares the shares with the employee's
  // original paid INSS and payment difference, and this call replaces them with the corrected
  // totals.
  FServicos.AtualizarValoresINSSEmpresa(FDadosProvisaoFeriasEmDias, FTotais.ProvisaoMesINSS, FTotais.PagoINSS,
                                        FTotais.AjusteINSS, FTotais.DiferencaPagamentoINSS, FTotais.SaldoFinalINSS);
}
