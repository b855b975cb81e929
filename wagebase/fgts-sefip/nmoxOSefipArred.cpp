/*
 * Computes how a company's FGTS must move, cent by cent, to meet the validation totals, without
 * touching the database. RegistrarArredSefip is called per worker row and fills two lists owned by
 * the caller: items per worker and sums per percentage. PlanejarArredSefip then needs both lists
 * complete, since it compares the totals of all groups before it walks the items. Each planned
 * item moves the running totals, so the steps stop once the totals agree.
 */
#include "wagebase/fgts-sefip/nmoxOSefipArred.h"

#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"

using namespace pl;

namespace {

// One cent towards the expected value, or zero when both agree to the cent. Comparing rounded
// values keeps binary noise such as 100.0000001 against 100 from causing a step.
double Passo(double corrente, double esperado) {
  const double c = RoundValor(corrente, 2), e = RoundValor(esperado, 2);
  if (c > e) return -0.01;
  if (c < e) return 0.01;
  return 0;
}

}  // namespace

std::vector<TnAjusteArredSefip> PlanejarArredSefip(const std::vector<TDadosPercBase>& grupos,
                                                   std::vector<TDadosArredSefip>& itens,
                                                   const std::function<bool(const TDadosArredSefip&, int)>& ajustavel) {
  double fgts = 0, adic = 0, fgtsEsperado = 0, adicEsperado = 0;
  for (const auto& g : grupos) {
    // DifArred enters the total as if every worker received the own difference; the loop below
    // takes it out again for those left out.
    fgts += g.ValorNorm + g.Valor13 + g.DifArred;
    adic += g.AdicNorm + g.Adic13;
    const double base = g.BaseNorm + g.Base13;
    const double cheio = base * g.PercTotal / 100;
    // Truncated per group, not per worker. A base of 1234.56 at 8% gives 98.7648, so 98.76; at a
    // total of 8.5% the full 104.9376 less 98.76 leaves 6.17 of additional FGTS.
    const double devido = TruncateValor(base * g.PercFGTS / 100, 2);
    fgtsEsperado += devido;
    if (g.PercAdic != 0) adicEsperado += TruncateValor(cheio - devido, 2);
  }
  // The stable sort keeps workers with an equal PIS in the order they were registered, so the same
  // input gives the same plan.
  std::stable_sort(itens.begin(), itens.end(),
                   [](const TDadosArredSefip& a, const TDadosArredSefip& b) { return a.Pis < b.Pis; });
  std::vector<TnAjusteArredSefip> plano;
  for (const auto& it : itens) {
    const double passoF = Passo(fgts, fgtsEsperado);
    const double passoA = Passo(adic, adicEsperado);
    // The own difference and the step can cancel out. With a total of 100.01, 100.00 expected and
    // an own difference of 0.01, the adjustment is 0; leaving the worker out lowers the total to
    // 100.00.
    const double ajuste = RoundValor(passoF + it.DifArred, 2);
    // The monthly FGTS wins when a worker has both amounts.
    const int tipo = it.ValorFGTSNorm != 0 ? 1 : (it.ValorFGTS13 != 0 ? 2 : 0);
    // The callback comes last because it may search the database and record a result; once it
    // returns true the item is planned without further tests.
    if ((ajuste == 0 && passoA == 0) || tipo == 0 || !ajustavel(it, tipo)) {
      // Not adjusted: its own difference, counted in the total, is not applied.
      fgts -= it.DifArred;
      continue;
    }
    fgts += passoF;
    adic += passoA;
    plano.push_back({it, tipo, ajuste, passoA});
  }
  return plano;
}

bool RegistrarArredSefip(const TnFGTSTrabalhadorSefip& t, int porteEmp, double compet,
                         std::vector<TDadosPercBase>& grupos, std::vector<TDadosArredSefip>& itens) {
  const double base = t.BaseFGTSNorm + t.BaseFGTS13 - t.BaseFGTS13_23;
  if (t.CodigoFuncContr == 0 || RoundValor(base, 2) == 0) return false;
  TDadosArredSefip it;
  const std::string pis = LimparStrToInteger(t.Inscricao);
  // Eighteen digits always fit in 64 bits, and an empty text would make stoll throw. Both cases
  // become 0 and sort first.
  it.Pis = pis.empty() || pis.size() > 18 ? 0 : std::stoll(pis);
  it.CodigoEmpresa = t.CodigoEmpresa;
  it.CodigoFuncContr = t.CodigoFuncContr;
  it.ValorFGTSNorm = t.ValorFGTSNorm;
  it.ValorFGTS13 = t.ValorFGTS13 - t.ValorFGTS13_23;
  // A base of 1999.99 at 8% is due 159.99; with 159.98 calculated the difference is 0.01. An
  // amount above the due one gives 0.
  it.DifArred = std::max(0.0, TruncateValor(base * t.PercFGTS / 100, 2) -
                                  TruncateValor(t.ValorFGTSNorm + t.ValorFGTS13 - t.ValorFGTS13_23, 2));
  itens.push_back(it);
  const bool comAdic = (porteEmp == 1 || porteEmp == 5 || porteEmp == 9 || porteEmp == 10 || porteEmp == 11) &&
                       compet <= EncodeDate(2006, 12, 31);
  const double adic = comAdic ? t.PercAdicFGTS : 0;
  const double perc = t.PercFGTS + adic;
  auto g = std::find_if(grupos.begin(), grupos.end(),
                        [&](const TDadosPercBase& x) { return RoundValor(x.PercTotal, 2) == RoundValor(perc, 2); });
  if (g == grupos.end()) {
    TDadosPercBase novo;
    novo.PercAdic = adic;
    novo.PercFGTS = t.PercFGTS;
    novo.PercTotal = adic + t.PercFGTS;
    grupos.push_back(novo);
    // push_back may move the elements, so the iterator is taken again.
    g = grupos.end() - 1;
  }
  g->BaseNorm += t.BaseFGTSNorm;
  g->ValorNorm += t.ValorFGTSNorm;
  g->AdicNorm += t.ValorAdicFGTSNorm;
  g->Base13 += t.BaseFGTS13 - t.BaseFGTS13_23;
  g->Valor13 += t.ValorFGTS13 - t.ValorFGTS13_23;
  g->Adic13 += t.ValorAdicFGTS13;
  g->DifArred += it.DifArred;
  return true;
}
