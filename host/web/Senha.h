#pragma once
// Passwords of the web interface's users: a salted slow hash (PBKDF2 with
// HMAC-SHA-256, OpenSSL), stored as one text that carries the algorithm,
// its iteration count, the salt and the hash, so stronger settings can come
// later without breaking the stored ones.
#include <string>
#include <string_view>

namespace web {

// Fewest characters a password may have.
inline constexpr std::size_t kMinimoSenha = 8;
// Iterations of new hashes.
inline constexpr int kIteracoesSenha = 600000;

// The tests' cheap cost: the environment variable FOLHA_TESTE_CUSTO_SENHA
// (iterations, 1 to kIteracoesSenha - 1), never a setting of folha.ini or
// of the command line. Hashes made under it carry their own algorithm name
// ("pbkdf2-sha256-teste"), which ConferirSenha accepts only in a process
// that has the variable too: a password stored so opens no session of a
// server started without it. 0 when unset.
int CustoSenhaDeTeste();
// Whether the stored text is a hash of the tests' cheap cost.
bool HashDeTeste(std::string_view armazenado);

// "pbkdf2-sha256$ITERATIONS$SALT$HASH" (base64) of the password with a fresh
// random salt; with no `iteracoes`, those of new passwords (kIteracoesSenha,
// or the tests' cheap cost under its tag). Raises when the password is
// shorter than kMinimoSenha.
std::string GerarHashSenha(std::string_view senha, int iteracoes = 0);
// True when the password gives the stored hash (compared in constant time);
// false for an empty or malformed stored text, for a hash of the tests'
// cost where CustoSenhaDeTeste() is 0, and for a hash of the program's name
// with fewer iterations than it writes (kIteracoesSenha): a text altered to
// a cheap cost opens no session.
bool ConferirSenha(std::string_view senha, std::string_view armazenado);
// Whether the stored text is a hash of the program's name with fewer
// iterations than it writes (refused by ConferirSenha; the password must be
// set again).
bool HashDeCustoBaixo(std::string_view armazenado);
// "" when the password may be used, else why not (in Portuguese).
std::string MotivoSenhaRecusada(std::string_view senha);

}  // namespace web
