/*
 * Keeps one lazily created list that owns its items. EncontrarProced searches it by name and fills
 * it on demand; DestroiItensLista empties or frees it, at the latest when the process ends.
 */
#include "wagecore/procedures/base/ControleProced.h"

#include <optional>

#include "platform/core/StrUtils.h"
#include "platform/data/Busca.h"

namespace {

std::unique_ptr<std::vector<std::unique_ptr<TDadoProcedGlobal>>> gLista;

int Localizar(const TDadoProcedGlobal& item, const TDadoProcedGlobal& outro) {
  return pl::CompareText(item.Nome, outro.Nome);
}

// Released when the process ends.
struct TFinalizacao {
  // Declared after gLista and so destroyed before it: the list still exists when this runs.
  ~TFinalizacao() { DestroiItensLista(true, true); }
} gFinalizacao;

}  // namespace

TDadoProcedGlobal::TDadoProcedGlobal(std::string nome, const pl::TnClassInfo* classe)
    : Nome(std::move(nome)), Classe(classe ? std::make_unique<pl::TnClassInfo>(*classe) : nullptr) {}

std::vector<std::unique_ptr<TDadoProcedGlobal>>* ListaProced() { return gLista.get(); }

TDadoProcedGlobal* EncontrarProced(const std::string& nome, bool inserir) {
  if (!gLista) gLista = std::make_unique<std::vector<std::unique_ptr<TDadoProcedGlobal>>>();
  auto sonda = std::make_unique<TDadoProcedGlobal>(nome, nullptr);
  TDadoProcedGlobal* achado = nullptr;
  if (pl::EncontrarItemLista(sonda, *gLista, Localizar, achado, false)) return achado;
  if (!inserir) return nullptr;
  std::optional<pl::TnClassInfo> classe = pl::GetClass("T" + nome);
  // Set before the second search, which takes the probe as the new item; an unregistered name
  // keeps a null class.
  if (classe) sonda->Classe = std::make_unique<pl::TnClassInfo>(*classe);
  pl::EncontrarItemLista(sonda, *gLista, Localizar, achado, true);
  return achado;
}

void DestroiItensLista(bool destruirLista, bool destruirItens) {
  if (!gLista) return;
  for (auto& item : *gLista) item->Instancia.reset();
  if (destruirItens) gLista->clear();
  // Frees the items too, even without `destruirItens`, so pointers from EncontrarProced no longer
  // hold.
  if (destruirLista) gLista.reset();
}
