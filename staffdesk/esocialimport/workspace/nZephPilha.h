#pragma once
// A list of reserved values handed out in the order given, first first.
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"

namespace staffdesk {

template <class T>
class TnZephPilha {
 public:
  // True while items remain; raises while the list was never filled or was
  // filled with nothing.
  bool PodeAvancar() const {
    if (FCursor == -1) throw pl::Exception("Lista não preenchida: A pilha TnZephPilha não foi inicializada.");
    return FCursor < static_cast<int>(FLista.size());
  }
  void Preencher(const std::vector<T>& lista) {
    FLista = lista;
    FCursor = FLista.empty() ? -1 : 0;
  }
  T Pop() {
    if (!PodeAvancar()) throw pl::Exception("A lista está vazia: Já percorreu toda a pilha TnZephPilha<T>");
    return FLista[static_cast<std::size_t>(FCursor++)];
  }

 private:
  std::vector<T> FLista;
  int FCursor = -1;
};

}  // namespace staffdesk
