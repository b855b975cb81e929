/*
 * Keeps accounting entries in arrival order beside a hash index from key to position, so that
 * merging by key needs no scan. A lookup compares the indexed key with the one the entry holds now
 * and rebuilds the index when they differ. Inside an entry, sub-entries are few fields matched by
 * a plain scan on side and cost centre.
 */
#include "wagebase/accounting/Dadoscontabiliza.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"

namespace {

// Valid indexes run from 0 to n - 1, so an empty list rejects every index, and so does the -1 of a
// failed FindLctCtb.
void ConferirIndice(int i, int n, const char* onde) {
  if (i < 0 || i >= n)
    throw pl::Exception(std::string(onde) + ": índice " + std::to_string(i) + " fora da lista (" +
                        std::to_string(n) + " itens)");
}

}  // namespace

int TContabilizaLctCtb::AddOrUpdate(int naturLcto, const std::string& classifCentroCusto,
                                    double codigoCentroCusto, double valor, bool rateioGerencial,
                                    bool rateioGerencialCred, bool rateioGerencialDeb) {
  for (std::size_t j = 0; j < ger_.size(); ++j) {
    // The centre codes are doubles compared exactly. Classification and rateio flags take no part
    // in the match: on a merge those of the first sub-entry stay and the new ones are dropped.
    if (ger_[j].NaturLcto == naturLcto && ger_[j].CodigoCentroCusto == codigoCentroCusto) {
      ger_[j].ValorLcto += valor;
      return static_cast<int>(j);
    }
  }
  TContabilizaLctGer g;
  g.NaturLcto = naturLcto;
  // Zero counts as debit here; only a negative side gives tcCredito.
  g.TipoConta = naturLcto < 0 ? tcCredito : tcDebito;
  g.ClassifCentroCusto = classifCentroCusto;
  g.CodigoCentroCusto = codigoCentroCusto;
  g.ValorLcto = valor;
  g.RateioGerencial = rateioGerencial;
  g.RateioGerencialCred = rateioGerencialCred;
  g.RateioGerencialDeb = rateioGerencialDeb;
  ger_.push_back(std::move(g));
  return static_cast<int>(ger_.size()) - 1;
}

// Stores the percentage only; ValorLcto is not recalculated from it.
void TContabilizaLctCtb::AddVlrLctoGerRateio(int j, double percentual) {
  GetLctGer(j).PercentualCentroCusto = percentual;
}

TContabilizaLctGer& TContabilizaLctCtb::GetLctGer(int j) {
  ConferirIndice(j, GetLctGerCount(), "TContabilizaLctCtb.GetLctGer");
  return ger_[static_cast<std::size_t>(j)];
}

const TContabilizaLctGer& TContabilizaLctCtb::GetLctGer(int j) const {
  ConferirIndice(j, GetLctGerCount(), "TContabilizaLctCtb.GetLctGer");
  return ger_[static_cast<std::size_t>(j)];
}

bool TContabilizaLctCtb::TemLctoGer(int naturLcto) const noexcept {
  for (const auto& g : ger_)
    if (g.NaturLcto == naturLcto) return true;
  return false;
}

bool TContabilizaLctCtb::Cancelado() const { return pl::Trim(Chave) == "Continua"; }

void TContabiliza::Clear() {
  itens_.clear();
  indice_.clear();
}

void TContabiliza::Reindexar() const {
  indice_.clear();
  // emplace leaves an existing key alone, so with duplicates the lowest position wins: if entries
  // 0 and 2 are both "Continua", the index holds 0.
  for (std::size_t i = 0; i < itens_.size(); ++i) indice_.emplace(itens_[i]->Chave, static_cast<int>(i));
}

int TContabiliza::FindLctCtb(const std::string& chave) const {
  auto it = indice_.find(chave);
  if (it == indice_.end()) return -1;
  if (itens_[static_cast<std::size_t>(it->second)]->Chave == chave) return it->second;
  // The key was changed by hand after it was indexed: index again.
  Reindexar();
  it = indice_.find(chave);
  return it == indice_.end() ? -1 : it->second;
}

void TContabiliza::SetChave(int i, const std::string& chave) {
  GetLctCtb(i).Chave = chave;
  // A full rebuild is needed: the old key may now belong to a later duplicate, and the new key may
  // have to point to an earlier entry.
  Reindexar();
}

int TContabiliza::AddOrUpdate(const TContabilizaLctCtb& dados) {
  int i = FindLctCtb(dados.Chave);
  if (i >= 0) {
    itens_[static_cast<std::size_t>(i)]->ValorLcto += dados.ValorLcto;
    return i;
  }
  auto e = std::make_unique<TContabilizaLctCtb>(dados);
  e->ger_.clear();  // sub-entries come through the entry itself
  // Entries are held by pointer, so a reference from GetLctCtb survives the growth of the vector,
  // until Clear.
  itens_.push_back(std::move(e));
  i = static_cast<int>(itens_.size()) - 1;
  indice_.emplace(dados.Chave, i);
  return i;
}

TContabilizaLctCtb& TContabiliza::GetLctCtb(int i) {
  ConferirIndice(i, Count(), "TContabiliza.GetLctCtb");
  return *itens_[static_cast<std::size_t>(i)];
}

const TContabilizaLctCtb& TContabiliza::GetLctCtb(int i) const {
  ConferirIndice(i, Count(), "TContabiliza.GetLctCtb");
  return *itens_[static_cast<std::size_t>(i)];
}
