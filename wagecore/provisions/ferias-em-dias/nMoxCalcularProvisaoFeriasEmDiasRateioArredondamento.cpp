// Closing rounding of the apportioned vacation provision in days: the shares
// are stored rounded (some truncated), so for each value the difference
// between the employee's total and what the shares add up to goes whole to
// the share of greatest value (with its sign).
#include <algorithm>

#include "platform/core/Rounding.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"

using Rateio = TnMoxCalcularProvisaoFeriasEmDiasRateio;
using R = TnMoxDadosProvisaoFeriasEmDiasRateio;

// The list stays sorted by the value handled last, so ties in a later call depend on the calls
// before it. A difference of 0 returns before the sort and leaves the order alone. Example: an
// employee total of 100.00 against three shares of 33.33 gives 0.01, and the first share in list
// order becomes 33.34. With shares of -50 and -30, the -30 share takes the difference. FTotais is
// not touched here; callers whose total is read afterwards must move it themselves.
void Rateio::AplicarDiferenca(double diferenca, TGetter get, TSetter set) {
  if (diferenca == 0) return;
  // Greatest first; equal values keep the order the last sort left.
  std::stable_sort(FListaDadosArredondamentoRateio.begin(), FListaDadosArredondamentoRateio.end(),
                   [get](const R* a, const R* b) { return pl::CompareValue((a->*get)(), (b->*get)()) > 0; });
  // With no shares the difference goes nowhere, and front() on an empty vector would be undefined.
  if (FListaDadosArredondamentoRateio.empty()) return;
  R* maior = FListaDadosArredondamentoRateio.front();
  (maior->*set)((maior->*get)() + diferenca);
}

// Runs once, after the passes have filled FTotais. Most steps leave their total as it was, so a
// second run would add the same difference again. The INSS steps depend on their order: the
// adjustment reads the paid total its own step has just corrected, and the final balance comes
// last because it tests the adjustment and payment-difference totals. Month INSS has no step here;
// its running total enters the adjustment as the shares left it.
void Rateio::AplicarArredondamentoRateio() {
  AplicarArredondamentoProvisaoMesRemuneracao();
  AplicarArredondamentoProvisaoMesTercoFerias();
  AplicarArredondamentoProvisaoMesFGTS();
  AplicarArredondamentoProvisaoMesPIS();
  AplicarArredondamentoProvisaoPagoRemuneracao();
  AplicarArredondamentoProvisaoPagoTercoFerias();
  AplicarArredondamentoProvisaoPagoINSS();
  AplicarArredondamentoProvisaoPagoFGTS();
  AplicarArredondamentoProvisaoPagoPIS();
  AplicarArredondamentoAjusteRemuneracao();
  AplicarArredondamentoAjusteTercoFerias();
  AplicarArredondamentoAjusteINSS();
  AplicarArredondamentoAjusteFGTS();
  AplicarArredondamentoAjustePIS();
  AplicarArredondamentoDiferencaPagamentoRemuneracao();
  AplicarArredondamentoDiferencaTercoFerias();
  AplicarArredondamentoDiferencaINSS();
  AplicarArredondamentoDiferencaFGTS();
  AplicarArredondamentoDiferencaPIS();
  AtualizarSaldoFinalINSS();
}

// Only the paid values and the payment differences of remuneration and one-third are closed in
// this mode; month, adjustment, INSS, FGTS and PIS values of the shares stay as they were
// calculated.
void Rateio::AplicarArredondamentoRateioRescComplementar() {
  AplicarArredondamentoProvisaoPagoRemuneracao();
  AplicarArredondamentoProvisaoPagoTercoFerias();
  AplicarArredondamentoDiferencaPagamentoRemuneracao();
  AplicarArredondamentoDiferencaTercoFerias();
}

// This and the sibling steps pass employee's total less shares' total, so a positive result raises
// the greatest share and a negative one lowers it: 250.00 against 249.98 adds 0.02. The getter and
// setter must name the same value as the two totals, since the getter also chooses which share
// receives the difference.
void Rateio::AplicarArredondamentoProvisaoMesRemuneracao() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.ProvisaoMesRemuneracao() - FTotais.ProvisaoMesRemuneracao,
                   &R::ProvisaoMesRemuneracao, &R::SetProvisaoMesRemuneracao);
}

void Rateio::AplicarArredondamentoProvisaoMesTercoFerias() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.ProvisaoMesTercoFerias() - FTotais.ProvisaoMesTercoFerias,
                   &R::ProvisaoMesTercoFerias, &R::SetProvisaoMesTercoFerias);
}

void Rateio::AplicarArredondamentoProvisaoMesFGTS() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.ProvisaoMesFGTS() - FTotais.ProvisaoMesFGTS, &R::ProvisaoMesFGTS,
                   &R::SetProvisaoMesFGTS);
}

void Rateio::AplicarArredondamentoProvisaoMesPIS() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.ProvisaoMesPIS() - FTotais.ProvisaoMesPIS, &R::ProvisaoMesPIS,
                   &R::SetProvisaoMesPIS);
}

void Rateio::AplicarArredondamentoProvisaoPagoRemuneracao() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.PagoRemuneracao() - FTotais.PagoRemuneracao, &R::PagoRemuneracao,
                   &R::SetPagoRemuneracao);
}

void Rateio::AplicarArredondamentoProvisaoPagoTercoFerias() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.PagoTercoFerias() - FTotais.PagoTercoFerias, &R::PagoTercoFerias,
                   &R::SetPagoTercoFerias);
}

// The paid INSS total is written back to the employee's row: it ends at the
// employee's value.
void Rateio::AplicarArredondamentoProvisaoPagoINSS() {
  // Rounding to 2 places removes the binary residue of the running sum, so a residue far below a
  // cent becomes 0 and AplicarDiferenca changes nothing. Example: 80.00 against three shares of
  // 26.67 (80.01) gives -0.01, and one share ends at 26.66.
  const double d = pl::RoundValor(FDadosProvisaoFeriasEmDias.PagoINSS() - FTotais.PagoINSS, 2);
  AplicarDiferenca(d, &R::PagoINSS, &R::SetPagoINSS);
  // Must be moved before AplicarArredondamentoAjusteINSS runs, which takes the paid INSS from this
  // total and not from the employee's record.
  FTotais.PagoINSS += d;
}

void Rateio::AplicarArredondamentoProvisaoPagoFGTS() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.PagoFGTS() - FTotais.PagoFGTS, &R::PagoFGTS, &R::SetPagoFGTS);
}

void Rateio::AplicarArredondamentoProvisaoPagoPIS() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.PagoPIS() - FTotais.PagoPIS, &R::PagoPIS, &R::SetPagoPIS);
}

void Rateio::AplicarArredondamentoAjusteRemuneracao() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.AjusteRemuneracao() - FTotais.AjusteRemuneracao, &R::AjusteRemuneracao,
                   &R::SetAjusteRemuneracao);
}

void Rateio::AplicarArredondamentoAjusteTercoFerias() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.AjusteTercoFerias() - FTotais.AjusteTercoFerias, &R::AjusteTercoFerias,
                   &R::SetAjusteTercoFerias);
}

// The INSS adjustment the shares' INSS balance calls for: final balance less
// previous balance, month provision and paid INSS. None in the competence of
// a branch transfer, nor when the shares have no adjustment.
void Rateio::AplicarArredondamentoAjusteINSS() {
  // In a transfer competence the shares got their adjustment from
  // GetCalculoAjusteINSSTransfFilial, a different formula, so this target would not fit them.
  if (FTotais.AjusteINSS == 0 || IsCompetTransferencia()) return;
  // The target is built from the shares' totals and the employee's previous balance, not from the
  // employee's own INSS adjustment. Example: final 500, previous 420, month 60 and paid -10 give
  // 500 - 470 = 30; if the shares add up to 29.99, the greatest one gets 0.01.
  const double alvo = CalculoAjusteINSS(FTotais.SaldoFinalINSS, FDadosProvisaoFeriasEmDias.SaldoAnteriorInss(),
                                        FTotais.ProvisaoMesINSS, FTotais.PagoINSS);
  const double d = alvo - FTotais.AjusteINSS;
  AplicarDiferenca(d, &R::AjusteINSS, &R::SetAjusteINSS);
  // Brings the total to the target, for AtualizarSaldoFinalINSS and for the write-back into the
  // employee's row.
  FTotais.AjusteINSS += d;
}

void Rateio::AplicarArredondamentoAjusteFGTS() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.AjusteFGTS() - FTotais.AjusteFGTS, &R::AjusteFGTS, &R::SetAjusteFGTS);
}

void Rateio::AplicarArredondamentoAjustePIS() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.AjustePIS() - FTotais.AjustePIS, &R::AjustePIS, &R::SetAjustePIS);
}

void Rateio::AplicarArredondamentoDiferencaPagamentoRemuneracao() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.DiferencaPagamentoRemuneracao() - FTotais.DiferencaPagamentoRemuneracao,
                   &R::DiferencaPagamentoRemuneracao, &R::SetDiferencaPagamentoRemuneracao);
}

void Rateio::AplicarArredondamentoDiferencaTercoFerias() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.DiferencaPagamentoTercoFerias() - FTotais.DiferencaPagamentoTercoFerias,
                   &R::DiferencaPagamentoTercoFerias, &R::SetDiferencaPagamentoTercoFerias);
}

void Rateio::AplicarArredondamentoDiferencaINSS() {
  // The total ends at the employee's payment difference, even when there is no share to take it,
  // because AtualizarSaldoFinalINSS tests it and the write-back stores it.
  const double d = FDadosProvisaoFeriasEmDias.DiferencaPagamentoINSS() - FTotais.DiferencaPagamentoINSS;
  AplicarDiferenca(d, &R::DiferencaPagamentoINSS, &R::SetDiferencaPagamentoINSS);
  FTotais.DiferencaPagamentoINSS += d;
}

void Rateio::AplicarArredondamentoDiferencaFGTS() {
  const double d = FDadosProvisaoFeriasEmDias.DiferencaPagamentoFGTS() - FTotais.DiferencaPagamentoFGTS;
  AplicarDiferenca(d, &R::DiferencaPagamentoFGTS, &R::SetDiferencaPagamentoFGTS);
  // Here the total follows the correction too, so Totais() shows the employee's value; the
  // remuneration, one-third and PIS differences keep their sum from before the rounding.
  FTotais.DiferencaPagamentoFGTS += d;
}

void Rateio::AplicarArredondamentoDiferencaPIS() {
  AplicarDiferenca(FDadosProvisaoFeriasEmDias.DiferencaPagamentoPIS() - FTotais.DiferencaPagamentoPIS,
                   &R::DiferencaPagamentoPIS, &R::SetDiferencaPagamentoPIS);
}

// Without INSS adjustment or payment difference in the shares, the final INSS
// balance is the previous one moved by the month's values.
void Rateio::AtualizarSaldoFinalINSS() {
  // The passes fill at most one of the two: CalcularAjusteINSS works while the provision is open,
  // CalcularDiferencaPagamentoINSS when it is not. Any nonzero sum keeps the balance the
  // final-balance pass calculated.
  if (FTotais.AjusteINSS + FTotais.DiferencaPagamentoINSS != 0) return;
  const TDados& e = FDadosProvisaoFeriasEmDias;
  // Replaces the total of the final-balance pass. Example: previous 420, month 60, paid -10 and no
  // branch transfer give 470. The shares' own balances are not changed.
  FTotais.SaldoFinalINSS = e.SaldoAnteriorInss() + FTotais.ProvisaoMesINSS + FTotais.PagoINSS +
                           e.TransferenciaFilialInss();
}
