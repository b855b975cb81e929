/*
 * Keeps one process-wide table of hooks keyed by upper-cased class name, its mutex held through
 * each change or look-up.
 */
#include "platform/screens/ExecucaoPorEmpresa.h"

#include <map>
#include <mutex>

#include "platform/core/StrUtils.h"

namespace pl {

namespace {

struct TabelaExecucao {
  std::mutex m;
  std::map<std::string, TnExecucaoPorEmpresa> telas;  // class (upper case) -> its hooks
};

// Built on first call, so a static object that registers during its own initialisation finds it
// ready.
TabelaExecucao& Tabela() {
  static TabelaExecucao t;
  return t;
}

}  // namespace

void RegistrarExecucaoPorEmpresa(std::string_view classe, TnExecucaoPorEmpresa execucao) {
  std::lock_guard l(Tabela().m);
  Tabela().telas[UpperCase(classe)] = std::move(execucao);
}

void RemoverExecucaoPorEmpresa(std::string_view classe) {
  std::lock_guard l(Tabela().m);
  Tabela().telas.erase(UpperCase(classe));
}

std::optional<TnExecucaoPorEmpresa> ExecucaoPorEmpresa(std::string_view classe) {
  std::lock_guard l(Tabela().m);
  const auto it = Tabela().telas.find(UpperCase(classe));
  if (it == Tabela().telas.end()) return std::nullopt;
  // Returns a copy, which stays valid after the lock is released even if the entry is replaced.
  return it->second;
}

}  // namespace pl
