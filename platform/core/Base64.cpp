#include "platform/core/Base64.h"

#include <openssl/evp.h>

namespace pl {

std::string Base64(const unsigned char* dados, std::size_t n) {
  std::string r(4 * ((n + 2) / 3), '\0');
  const int t = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(r.data()), dados, static_cast<int>(n));
  r.resize(static_cast<std::size_t>(t));
  return r;
}

namespace {

bool DoAlfabeto(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

bool DeBase64(std::string_view texto, std::vector<unsigned char>& saida) {
  if (texto.empty() || texto.size() % 4 != 0) return false;
  // Only the alphabet, and "=" only as the last one or two characters (the
  // decoder below would take "YQ==YQ==" or "====" as zero bytes).
  std::size_t resto = 0;
  if (texto.back() == '=') ++resto;
  if (texto[texto.size() - 2] == '=') ++resto;
  for (std::size_t i = 0; i + resto < texto.size(); ++i)
    if (!DoAlfabeto(static_cast<unsigned char>(texto[i]))) return false;
  saida.assign(texto.size() / 4 * 3, 0);
  const int n = EVP_DecodeBlock(saida.data(), reinterpret_cast<const unsigned char*>(texto.data()),
                                static_cast<int>(texto.size()));
  if (n < 0) return false;
  saida.resize(static_cast<std::size_t>(n) - resto);
  return true;
}

}  // namespace pl
