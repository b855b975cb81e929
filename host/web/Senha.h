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

// "pbkdf2-sha256$ITERATIONS$SALT$HASH" (base64) of the password with a fresh
// random salt. Raises when the password is shorter than kMinimoSenha.
std::string GerarHashSenha(std::string_view senha, int iteracoes = kIteracoesSenha);
// True when the password gives the stored hash (compared in constant time);
// false for an empty or malformed stored text.
bool ConferirSenha(std::string_view senha, std::string_view armazenado);
// "" when the password may be used, else why not (in Portuguese).
std::string MotivoSenhaRecusada(std::string_view senha);

}  // namespace web
