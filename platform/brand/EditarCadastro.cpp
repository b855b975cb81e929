/*
 * Records requests to open registration screens in one list shared by the process, which the host
 * reads and then clears. Adding and clearing take the same lock.
 */
#include "platform/brand/EditarCadastro.h"

#include <mutex>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"

namespace pl {

namespace {
std::mutex& Trava() {
  static std::mutex m;
  return m;
}
std::vector<TnPedidoCadastro>& Abertos() {
  static std::vector<TnPedidoCadastro> v;
  return v;
}
}  // namespace

bool EditarCadastro(int empresa, std::string_view cadastro, const std::vector<Variant>& chave) {
  if (cadastro.empty()) return false;
  // The check comes before the list is touched, so an unregistered class raises and leaves no
  // request behind.
  if (!ClasseRegistrada(cadastro)) throw Exception("O cadastro " + std::string(cadastro) + " não está disponível.");
  std::lock_guard<std::mutex> g(Trava());
  Abertos().push_back({std::string(cadastro), empresa, chave});
  return true;
}

const std::vector<TnPedidoCadastro>& CadastrosAbertos() { return Abertos(); }

void LimparCadastrosAbertos() {
  std::lock_guard<std::mutex> g(Trava());
  Abertos().clear();
}

std::string ChaveCadastroParaTexto(const std::vector<Variant>& chave) {
  std::string r;
  for (std::size_t i = 0; i < chave.size(); ++i) {
    if (i) r += ';';
    // A null or cleared value leaves its place empty, so the later values keep their position: 1,
    // null, 2 gives "1;;2".
    if (!chave[i].IsNull() && !chave[i].IsClear()) r += chave[i].AsString();
  }
  return r;
}

}  // namespace pl
