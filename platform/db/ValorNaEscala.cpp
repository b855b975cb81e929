#include "platform/db/ValorNaEscala.h"

#include <charconv>
#include <string>

#include "platform/db/detail/ValoresParametro.h"

namespace pl {

double ValorNaEscala(double valor, int casas) {
  const std::string t = detail::TextoNaEscala(valor, casas < 0 ? 0 : casas);
  double r = 0;
  std::from_chars(t.data(), t.data() + t.size(), r);
  return r;
}

}  // namespace pl
