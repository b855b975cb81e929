/*
 * Keeps the named values in one map for the whole process. Each function takes the same mutex for
 * its full run, those given a name trim and upper-case it into the key, and the readers return
 * copies, so no reference into the map outlives the lock.
 */
#include "platform/db/SelecaoConexao.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/core/StrUtils.h"

namespace pl {

namespace {

struct Selecao {
  std::mutex m;
  std::map<std::string, std::pair<std::string, Variant>> valores;  // upper-case name -> (name, value)
};

// Built on the first call; C++ makes that initialisation safe between threads.
Selecao& Instancia() {
  static Selecao s;
  return s;
}

}  // namespace

void CriarParamSelecao(std::string_view nome, const Variant& valor) {
  Selecao& s = Instancia();
  std::lock_guard<std::mutex> l(s.m);
  s.valores[UpperCase(Trim(nome))] = {std::string(Trim(nome)), valor};
}

void ApagarParamSelecao(std::string_view nome) {
  Selecao& s = Instancia();
  std::lock_guard<std::mutex> l(s.m);
  s.valores.erase(UpperCase(Trim(nome)));
}

bool ExisteParamSelecao(std::string_view nome) {
  Selecao& s = Instancia();
  std::lock_guard<std::mutex> l(s.m);
  return s.valores.contains(UpperCase(Trim(nome)));
}

Variant ValorParamSelecao(std::string_view nome) {
  Selecao& s = Instancia();
  std::lock_guard<std::mutex> l(s.m);
  auto it = s.valores.find(UpperCase(Trim(nome)));
  return it == s.valores.end() ? Variant() : it->second.second;
}

// Gives the names as last written, in the order of their upper-case keys.
std::vector<std::string> NomesParamSelecao() {
  Selecao& s = Instancia();
  std::lock_guard<std::mutex> l(s.m);
  std::vector<std::string> r;
  for (const auto& [k, v] : s.valores) r.push_back(v.first);
  return r;
}

}  // namespace pl
