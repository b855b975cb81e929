#include "platform/db/ValorNaEscala.h"

#include <charconv>
#include <iterator>
#include <string>

#include "platform/db/detail/ValoresParametro.h"

namespace pl {

double ValorNaEscala(double valor, int casas) {
  // The integer and the power of ten are exact doubles: their quotient is
  // the nearest double to the decimal, as reading its text gives.
  static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const int c = casas < 0 ? 0 : casas;
  long long n = 0;
  if (c < static_cast<int>(std::size(kPotencias)) && detail::InteiroNaEscala(valor, c, n) &&
      n <= (1LL << 53) && n >= -(1LL << 53))
    return static_cast<double>(n) / kPotencias[c];
  const std::string t = detail::TextoNaEscala(valor, casas < 0 ? 0 : casas);
  double r = 0;
  std::from_chars(t.data(), t.data() + t.size(), r);
  return r;
}

}  // namespace pl
