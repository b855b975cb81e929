#pragma once
// Searches of the calculation container over its sorted result lists and its
// input cursors. Internal to the container's units.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/Busca.h"
#include "platform/data/ClientDataSet.h"

namespace container_busca {

// The list's own order (T::Comparar).
template <class T>
struct PorChave {
  int operator()(const T& a, const T& b) const { return T::Comparar(a, b); }
};

// Bisection with the list's reusable key: on a hit `achado` is the element
// and the key stays; on a miss with insertion the key moves into the list
// (the field becomes empty) and `achado` is it; on a miss without insertion
// `achado` is the key itself, detached. True on a hit.
template <class T>
bool Buscar(std::unique_ptr<T>& chave, std::vector<std::unique_ptr<T>>& lista, T*& achado, bool inserir,
            int* indice = nullptr) {
  const bool achou = pl::EncontrarItemLista(chave, lista, PorChave<T>{}, achado, inserir, indice);
  if (!achou && !inserir) achado = chave.get();
  return achou;
}

// Position at which the key stands or would be inserted.
template <class T>
int Posicao(const std::vector<std::unique_ptr<T>>& lista, const T& chave, bool* achou = nullptr) {
  std::size_t pos = 0;
  PorChave<T> cmp;
  const bool a = pl::detail::BissecaoLista(lista, chave, cmp, pos);
  if (achou) *achou = a;
  return static_cast<int>(pos);
}

inline bool Aberto(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active(); }

// A key search on a cursor: by its index when it has one of at least as many
// fields as values (the loader's key), otherwise by the leading columns of
// the cursor. Never raises for a missing index; false when not found.
// The values are read in place: a braced key costs no vector.
bool Localizar(pl::TnClientDataSet& ds, const pl::Variant* chave, std::size_t n);
inline bool Localizar(pl::TnClientDataSet& ds, const std::vector<pl::Variant>& chave) {
  return Localizar(ds, chave.data(), chave.size());
}
inline bool Localizar(pl::TnClientDataSet& ds, std::initializer_list<pl::Variant> chave) {
  return Localizar(ds, chave.begin(), chave.size());
}
inline bool Localizar(const std::unique_ptr<pl::TnClientDataSet>& ds, const std::vector<pl::Variant>& chave) {
  return Aberto(ds) && Localizar(*ds, chave.data(), chave.size());
}
inline bool Localizar(const std::unique_ptr<pl::TnClientDataSet>& ds, std::initializer_list<pl::Variant> chave) {
  return Aberto(ds) && Localizar(*ds, chave.begin(), chave.size());
}

}  // namespace container_busca
