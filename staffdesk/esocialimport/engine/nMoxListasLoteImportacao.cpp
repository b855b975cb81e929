/*
 * Keeps one process-wide vector of lists, unique by name and sorted again at each registration, so
 * readers can walk it as it stands.
 */
#include "staffdesk/esocialimport/engine/nMoxListasLoteImportacao.h"

#include <algorithm>

namespace staffdesk {

namespace {
// A function-local static exists before the first registration, whatever order the units are
// initialised in.
std::vector<TnListaLoteImportacao>& Listas() {
  static std::vector<TnListaLoteImportacao> l;
  return l;
}
}  // namespace

void RegistrarListaLoteImportacao(TnListaLoteImportacao lista) {
  auto& l = Listas();
  l.erase(std::remove_if(l.begin(), l.end(), [&](const TnListaLoteImportacao& x) { return x.Nome == lista.Nome; }),
          l.end());
  l.push_back(std::move(lista));
  std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.Ordem < b.Ordem; });
}

const std::vector<TnListaLoteImportacao>& ListasLoteImportacao() { return Listas(); }

}  // namespace staffdesk
