#include "wagebase/fgts-sefip/nmoxOSefipArred.h"

#include <algorithm>

#include "platform/core/Rounding.h"

using namespace pl;

namespace {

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
    fgts += g.ValorNorm + g.Valor13 + g.DifArred;
    adic += g.AdicNorm + g.Adic13;
    const double base = g.BaseNorm + g.Base13;
    const double cheio = base * g.PercTotal / 100;
    const double devido = TruncateValor(base * g.PercFGTS / 100, 2);
    fgtsEsperado += devido;
    if (g.PercAdic != 0) adicEsperado += TruncateValor(cheio - devido, 2);
  }
  std::stable_sort(itens.begin(), itens.end(),
                   [](const TDadosArredSefip& a, const TDadosArredSefip& b) { return a.Pis < b.Pis; });
  std::vector<TnAjusteArredSefip> plano;
  for (const auto& it : itens) {
    const double passoF = Passo(fgts, fgtsEsperado);
    const double passoA = Passo(adic, adicEsperado);
    const double ajuste = RoundValor(passoF + it.DifArred, 2);
    const int tipo = it.ValorFGTSNorm != 0 ? 1 : (it.ValorFGTS13 != 0 ? 2 : 0);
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
