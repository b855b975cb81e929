#include "platform/core/DireitosUsuario.h"

#include <mutex>

namespace pl {
namespace {
std::mutex gMutex;
TnServicoDireitos& Servico() {
  static TnServicoDireitos s;
  return s;
}
}  // namespace

void RegistrarServicoDireitos(TnServicoDireitos servico) {
  std::lock_guard<std::mutex> l(gMutex);
  Servico() = std::move(servico);
}

bool ServicoDireitosPresente() {
  std::lock_guard<std::mutex> l(gMutex);
  return static_cast<bool>(Servico());
}

int PegarDireitoUsuario(std::string_view nomeDireito) {
  TnServicoDireitos s;
  {
    std::lock_guard<std::mutex> l(gMutex);
    s = Servico();
  }
  return s ? s(nomeDireito) : 0;
}

bool UsuarioPossuiDireito(std::string_view nomeDireito) {
  return ServicoDireitosPresente() && PegarDireitoUsuario(nomeDireito) == kDireitoConcedido;
}

}  // namespace pl
