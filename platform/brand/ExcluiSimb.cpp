/*
 * Makes accented text plain, drops what is not a letter, a digit or an allowed blank, then fits
 * the rest to a width if asked.
 */
#include "platform/brand/ExcluiSimb.h"

#include "platform/core/StrUtils.h"

namespace pl {

std::string ExcluiSimb(std::string_view texto, int modo, int ajustar, int largura, char preench) {
  const std::string plano = LimparAcentuacao(texto);
  std::string r;
  r.reserve(plano.size());
  for (char c : plano) {
    const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digito = c >= '0' && c <= '9';
    if (letra || digito || (modo != 1 && c == ' ')) r += c;
  }
  // The width applies after the symbols are gone: "A-B" at width 4 gives "AB" and two fill
  // characters.
  if (ajustar == 1) {
    if (largura < 0) largura = 0;
    r.resize(static_cast<std::size_t>(largura), preench);
  }
  return r;
}

}  // namespace pl
