#pragma once
// Process-wide list of procedures by name (case ignored), each with the
// registered class that builds it and an instance set by its user. The run
// keeps a list of its own; this one serves callers outside a run.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"

class TDadoProcedGlobal {
 public:
  TDadoProcedGlobal(std::string nome, const pl::TnClassInfo* classe);
  std::string Nome;
  std::unique_ptr<pl::TnClassInfo> Classe;  // null for a search probe
  std::unique_ptr<pl::TPersistentObj> Instancia;
};

// The list; null until the first EncontrarProced.
std::vector<std::unique_ptr<TDadoProcedGlobal>>* ListaProced();
// Finds the item of that name; without it, inserts a new item (with the class
// registered as "T" + name, when there is one) only when `inserir`, else
// answers null.
TDadoProcedGlobal* EncontrarProced(const std::string& nome, bool inserir);
// Frees every instance; frees the items too when `destruirItens`, and the
// list itself when `destruirLista`.
void DestroiItensLista(bool destruirLista, bool destruirItens);
