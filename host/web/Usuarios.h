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
  // The stored password hash the session was opened with: a session ends
  // when it changes.
  std::string Marca;
  // The account's id (USUARIO.CONTAUSUARIO), never reused: a user made again
  // under a removed user's code has another.
  std::string Conta;
};

// Adds a user (with an account id of its own); raises when the code exists
// or the name is empty.
void CriarUsuario(int codigo, const std::string& nome);
// Sets the user's password (refused when shorter than kMinimoSenha); raises
// when the user does not exist.
void DefinirSenha(int codigo, const std::string& senha);
// Removes the user; raises when it does not exist or the database refuses
// (rows of the user elsewhere).
void RemoverUsuario(int codigo);
std::vector<TUsuario> ListarUsuarios();
// The user's stored password hash; nullopt when the user is gone or has none.
std::optional<std::string> MarcaDoUsuario(int codigo);
// The user with its account id (empty for a user stored before accounts had
// ids: see ContaDoUsuario).
std::optional<TUsuario> PegarUsuario(int codigo);
// The user's account id, given now, once, to a user stored without one;
// nullopt when the user is gone.
std::optional<std::string> ContaDoUsuario(int codigo);

}  // namespace web
