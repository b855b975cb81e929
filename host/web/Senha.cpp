/*
 * Turns passwords into stored texts and checks them, with PBKDF2 over SHA-256 from OpenSSL. A
 * stored text has four fields split by "$": algorithm name, iterations, salt and hash, the last
 * two in Base64. GerarHashSenha writes it and ConferirSenha derives again from the salt and count
 * found there, so both must agree on this layout. A cheaper cost set in the environment for tests
 * goes under an algorithm name of its own, which is accepted only while that setting is present.
 */
#include "host/web/Senha.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/core/Base64.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"

namespace web {

namespace {

constexpr const char* kAlgoritmo = "pbkdf2-sha256";
constexpr const char* kAlgoritmoTeste = "pbkdf2-sha256-teste";
constexpr int kTamanhoSal = 16;
constexpr int kTamanhoHash = 32;
// The largest stored iteration count: a text altered to a huge count must
// not hold the server for hours.
constexpr long kMaxIteracoes = 10000000;

// The stored text's iteration count (0: not a number).
long Iteracoes(const std::string& texto) {
  // stol stops at the first character that is no digit, so `fim` tells whether the whole text was
  // used: "600x" stops at 3 of 4 and gives 0. An empty or overflowing text raises and gives 0 too.
  try {
    std::size_t fim = 0;
    const long n = std::stol(texto, &fim);
    return fim == texto.size() ? n : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

bool Derivar(std::string_view senha, const unsigned char* sal, int tamSal, int iteracoes,
             unsigned char* saida, int tamSaida) {
  return PKCS5_PBKDF2_HMAC(senha.data(), static_cast<int>(senha.size()), sal, tamSal, iteracoes, EVP_sha256(),
                           tamSaida, saida) == 1;
}

}  // namespace

// Gives 0 when the variable is unset or empty. Anything but a whole number from 1 to
// kIteracoesSenha - 1 raises, so a mistyped setting is not silently ignored.
int CustoSenhaDeTeste() {
  const char* v = std::getenv("FOLHA_TESTE_CUSTO_SENHA");
  if (!v || !*v) return 0;
  char* fim = nullptr;
  const long n = std::strtol(v, &fim, 10);
  if (*fim != '\0' || n < 1 || n >= kIteracoesSenha)
    throw pl::Exception("FOLHA_TESTE_CUSTO_SENHA: informe de 1 a " + std::to_string(kIteracoesSenha - 1) +
                        " iterações.");
  return static_cast<int>(n);
}

bool HashDeTeste(std::string_view armazenado) {
  // The "$" makes the whole first field match, not just the start of a longer name.
  return armazenado.rfind(std::string(kAlgoritmoTeste) + "$", 0) == 0;
}

std::string MotivoSenhaRecusada(std::string_view senha) {
  // Counted in characters, not bytes: "çãé..." is as long as it looks.
  std::size_t caracteres = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "çãé" is 6 bytes
  // and 3 characters.
  for (unsigned char c : senha)
    if ((c & 0xC0) != 0x80) ++caracteres;
  if (caracteres < kMinimoSenha)
    return "A senha deve ter pelo menos " + std::to_string(kMinimoSenha) + " caracteres.";
  if (senha.size() > 1024) return "A senha deve ter no máximo 1024 bytes.";
  return {};
}

std::string GerarHashSenha(std::string_view senha, int iteracoes) {
  if (const std::string motivo = MotivoSenhaRecusada(senha); !motivo.empty()) throw pl::Exception(motivo);
  // The environment is consulted only when the caller leaves the count at 0; an explicit count is
  // used as given, under the ordinary name.
  const int teste = iteracoes == 0 ? CustoSenhaDeTeste() : 0;
  if (iteracoes == 0) iteracoes = teste > 0 ? teste : kIteracoesSenha;
  // A new random salt each time: the same password gives a different text on each call, so two
  // texts cannot be compared to tell whether the passwords match.
  unsigned char sal[kTamanhoSal];
  unsigned char hash[kTamanhoHash];
  if (RAND_bytes(sal, kTamanhoSal) != 1 || !Derivar(senha, sal, kTamanhoSal, iteracoes, hash, kTamanhoHash))
    throw pl::Exception("Não foi possível calcular o resumo da senha (OpenSSL).");
  const std::string r = std::string(teste > 0 ? kAlgoritmoTeste : kAlgoritmo) + "$" +
                        std::to_string(iteracoes) + "$" + pl::Base64(sal, kTamanhoSal) + "$" +
                        pl::Base64(hash, kTamanhoHash);
  OPENSSL_cleanse(hash, sizeof hash);
  return r;
}

// True only for the ordinary name; a count that is not a number reads as 0 and is low as well.
bool HashDeCustoBaixo(std::string_view armazenado) {
  const std::vector<std::string> partes = pl::StrToStrArray(std::string(armazenado), "$");
  return partes.size() == 4 && partes[0] == kAlgoritmo && Iteracoes(partes[1]) < kIteracoesSenha;
}

// A malformed text gives false, the same answer as a wrong password.
bool ConferirSenha(std::string_view senha, std::string_view armazenado) {
  const std::vector<std::string> partes = pl::StrToStrArray(std::string(armazenado), "$");
  if (partes.size() != 4) return false;
  const bool teste = partes[0] == kAlgoritmoTeste;
  if (partes[0] != kAlgoritmo && !(teste && CustoSenhaDeTeste() > 0)) return false;
  // The program's name holds no fewer iterations than it writes; only the
  // tests' own name, where they run, a cheaper cost.
  const long iteracoes = Iteracoes(partes[1]);
  // Checked before deriving, as the count sets how long that takes; the upper bound also keeps the
  // later cast to int within range.
  if (iteracoes < (teste ? 1 : kIteracoesSenha) || iteracoes > kMaxIteracoes) return false;
  std::vector<unsigned char> sal, esperado;
  // An empty hash has to be refused: comparing zero bytes finds them equal, and any password would
  // pass. The size of the stored hash, at most 64 bytes, sets how many are derived.
  if (!pl::DeBase64(partes[2], sal) || !pl::DeBase64(partes[3], esperado) || esperado.empty() ||
      esperado.size() > 64)
    return false;
  std::vector<unsigned char> obtido(esperado.size());
  if (!Derivar(senha, sal.data(), static_cast<int>(sal.size()), static_cast<int>(iteracoes), obtido.data(),
               static_cast<int>(obtido.size())))
    return false;
  // CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not tell
  // how much of the hash matched.
  const bool igual = CRYPTO_memcmp(obtido.data(), esperado.data(), esperado.size()) == 0;
  OPENSSL_cleanse(obtido.data(), obtido.size());
  return igual;
}

}  // namespace web
