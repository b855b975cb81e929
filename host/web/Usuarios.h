#pragma once
// The users of the web interface: the USUARIO rows, their password hashes.
// Every function works on the process's open connection.
#include <optional>
#include <string>
#include <vector>

namespace web {

struct TUsuario {
  int Codigo = 0;
  std::string Nome;
  bool TemSenha = false;
};

// Adds a user; raises when the code exists or the name is empty.
void CriarUsuario(int codigo, const std::string& nome);
// Sets the user's password (refused when shorter than kMinimoSenha); raises
// when the user does not exist.
void DefinirSenha(int codigo, const std::string& senha);
std::vector<TUsuario> ListarUsuarios();
std::optional<TUsuario> PegarUsuario(int codigo);
// The user when the password is its own; nullopt for an unknown user, a
// user without password or a wrong password alike.
std::optional<TUsuario> AutenticarUsuario(int codigo, const std::string& senha);

}  // namespace web
