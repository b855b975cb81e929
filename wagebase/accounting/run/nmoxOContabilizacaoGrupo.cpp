// Finishing a group's entries: management totals, provision netting and the
// share of each management sub-entry, so that each side sums to 100.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

using namespace pl;

namespace {

struct TDadosLista {
  int TabelaCtb = 0;
  int Posicao = 0;
  std::string Chave;  // the key from its 6th character
};

struct TDadosLctoGer {
  double ValorRateio = 0;
  int PosicaoI = 0;
  int PosicaoJ = 0;
};

// Characters 2 to 5 of a key as a number; 0 when they are not one.
int TabelaDaChave(const std::string& chave) {
  if (chave.size() < 5) return 0;
  int n = 0;
  for (std::size_t i = 1; i < 5; ++i) {
    if (chave[i] < '0' || chave[i] > '9') return 0;
    n = n * 10 + (chave[i] - '0');
  }
  return n;
}

}  // namespace

void TmoxOContabilizacao::TotalizarContaGerencial() {
  if (!FRateioGerencial) return;
  const int n = FCtb->Count();
  for (int i = 0; i < n; ++i) {
    TContabilizaLctCtb& e = FCtb->GetLctCtb(i);
    double total = 0;
    for (int j = 0; j < n; ++j) {
      const TContabilizaLctCtb& f = FCtb->GetLctCtb(j);
      if (f.GetLctGerCount() > 0 && f.CodigoEmpresa == e.CodigoEmpresa && f.InscrFederal == e.InscrFederal &&
          f.CodigoEstab == e.CodigoEstab && f.CodigoHist == e.CodigoHist && f.ComplHist == e.ComplHist &&
          f.CodigoLocalCtb == e.CodigoLocalCtb && f.ContaDebito == e.ContaDebito &&
          f.ContaCredito == e.ContaCredito)
        total += f.ValorLcto;
    }
    e.ValorTotalGerencial = total;
  }
}

void TmoxOContabilizacao::FinalizarGrupo() {
  // Provision pairs, per key group (every part of the key but the table).
  std::vector<TDadosLista> lista;
  for (int i = 0; i < FCtb->Count(); ++i) {
    const std::string& chave = FCtb->GetLctCtb(i).Chave;
    const int tab = TabelaDaChave(chave);
    if ((tab >= 1501 && tab <= 1522) || (tab >= 1601 && tab <= 1619))
      lista.push_back({tab, i, chave.size() > 5 ? chave.substr(5) : std::string()});
  }
  std::stable_sort(lista.begin(), lista.end(), [](const TDadosLista& a, const TDadosLista& b) {
    const int c = CompareText(a.Chave, b.Chave);
    return c != 0 ? c < 0 : a.TabelaCtb < b.TabelaCtb;
  });
  LimparArrays();
  for (std::size_t k = 0; k < lista.size(); ++k) {
    if (k > 0 && lista[k].Chave != lista[k - 1].Chave) {
      VerificarContasCtbProvisao();
      LimparArrays();
    }
    const int tab = lista[k].TabelaCtb;
    if (tab <= 1522)
      FContaCtb1500[static_cast<std::size_t>(tab - 1501)] = lista[k].Posicao;
    else
      FContaCtb1600[static_cast<std::size_t>(tab - 1601)] = lista[k].Posicao;
  }
  if (!lista.empty()) VerificarContasCtbProvisao();

  // Shares of the sub-entries; with both sides (TipoLctoGer 3) they
  // alternate and each side is fixed on its own.
  std::vector<TDadosLctoGer> a, b;
  auto fixar = [&](std::vector<TDadosLctoGer>& l) {
    // Ascending by share, stable: the remainder goes to the last of equal
    // largest shares in the entry's order.
    std::stable_sort(l.begin(), l.end(), [](const TDadosLctoGer& x, const TDadosLctoGer& y) {
      return x.ValorRateio < y.ValorRateio;
    });
    double soma = 0;
    for (std::size_t k = 0; k < l.size(); ++k) {
      soma += l[k].ValorRateio;
      if (k + 1 == l.size()) {
        const double resto = RoundValor(100 - soma, 2);
        if (resto != 0)
          FCtb->GetLctCtb(l[k].PosicaoI)
              .AddVlrLctoGerRateio(l[k].PosicaoJ, RoundValor(l[k].ValorRateio + resto, 2));
      }
    }
    l.clear();
  };
  for (int i = 0; i < FCtb->Count(); ++i) {
    TContabilizaLctCtb& e = FCtb->GetLctCtb(i);
    for (int j = 0; j < e.GetLctGerCount(); ++j) {
      const double share = RoundValor(Dividir(e.GetLctGer(j).ValorLcto, e.ValorLcto) * 100, 2);
      e.AddVlrLctoGerRateio(j, share);
      (e.TipoLctoGer == 3 && j % 2 == 1 ? b : a).push_back({share, i, j});
    }
    if (e.TipoLctoGer == 3) fixar(b);
    fixar(a);
  }
}
