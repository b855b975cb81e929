#pragma once
// The user-rights service of the host: asked for a named right, it answers a
// code; kDireitoConcedido means the logged-in user holds the right. Without
// a service installed no right is held.
#include <functional>
#include <string>
#include <string_view>

namespace pl {

inline constexpr int kDireitoConcedido = 56;

using TnServicoDireitos = std::function<int(std::string_view nomeDireito)>;

// Installs (or, with an empty function, removes) the service.
void RegistrarServicoDireitos(TnServicoDireitos servico);
bool ServicoDireitosPresente();
// The service's answer for the right; 0 without a service.
int PegarDireitoUsuario(std::string_view nomeDireito);
// True when the service is present and grants the right.
bool UsuarioPossuiDireito(std::string_view nomeDireito);

}  // namespace pl
