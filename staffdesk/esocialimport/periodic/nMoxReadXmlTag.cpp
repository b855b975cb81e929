#include "staffdesk/esocialimport/periodic/nMoxReadXmlTag.h"

#include <cctype>
#include <string_view>

#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"

namespace staffdesk {

namespace {

// 1-based position of `peca` in `texto` from `desde` on, letter case
// ignored (std::toupper of each byte); 0 when absent. Compares in place
// through a table of upper-case bytes: the text is never copied.
std::size_t Posicao(std::string_view peca, std::string_view texto, std::size_t desde) {
  if (desde == 0) desde = 1;
  if (desde > texto.size()) return 0;
  if (peca.empty()) return desde;
  if (peca.size() > texto.size()) return 0;
  unsigned char m[256];
  for (int c = 0; c < 256; ++c) m[c] = static_cast<unsigned char>(std::toupper(c));
  auto M = [&m](char c) { return m[static_cast<unsigned char>(c)]; };
  const unsigned char p0 = M(peca[0]);
  const std::size_t ultimo = texto.size() - peca.size();
  for (std::size_t i = desde - 1; i <= ultimo; ++i) {
    if (M(texto[i]) != p0) continue;
    std::size_t j = 1;
    while (j < peca.size() && M(texto[i + j]) == M(peca[j])) ++j;
    if (j == peca.size()) return i + 1;
  }
  return 0;
}

// The last position of a chain of searches of `fim`, each from the start
// position plus the position found before.
std::size_t Fechamento(const std::string& fim, const std::string& texto, std::size_t inicio) {
  std::size_t b = 0;
  for (;;) {
    const std::size_t c = Posicao(fim, texto, inicio + b);
    if (c == 0) return b;
    b = c;
  }
}

std::string Extrair(const std::string& texto, const std::string& abre, const std::string& fim) {
  const std::size_t a = Posicao(abre, texto, 1);
  if (a == 0) return {};
  const std::size_t b = Fechamento(fim, texto, a);
  if (b == 0) return {};
  const long long n = static_cast<long long>(b) - static_cast<long long>(a) - static_cast<long long>(abre.size());
  if (n <= 0) return {};
  return texto.substr(a - 1 + abre.size(), static_cast<std::size_t>(n));
}

}  // namespace

std::shared_ptr<TReadXmlTag> TReadXmlTag::ReadFile(const std::string& arquivo) {
  return std::make_shared<TReadXmlTag>(pl::LerArquivo(arquivo), false);
}

std::string TReadXmlTag::Get(const std::string& tag, const std::string& texto) const {
  const std::string& x = texto.empty() ? FText : texto;
  std::string r = Extrair(x, "<" + tag + ">", "</" + tag + ">");
  if (pl::Trim(r).empty()) r = Extrair(x, "<" + tag + " ", "</" + tag + ">");
  if (pl::Trim(r).empty()) r = Extrair(x, "<" + tag + " ", "/>");
  return FTrim ? pl::Trim(r) : r;
}

std::string TReadXmlTag::Get(const std::vector<std::string>& caminho) const {
  std::string x = FText;
  for (const std::string& t : caminho) {
    if (pl::Trim(t).empty()) continue;
    if (x.find("<" + t + ">") == std::string::npos && x.find("<" + t + " ") == std::string::npos) return {};
    x = Get(t, x);
  }
  return x;
}

}  // namespace staffdesk
