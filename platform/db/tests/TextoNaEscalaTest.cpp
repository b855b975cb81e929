// Numbers rounded to a column's decimals as the database layer binds them:
// the text, the scaled integer of an INT64-backed NUMERIC and the double a
// read-back gives, for values of a few digits and for values too long for an
// integer of 18 digits.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/ValorNaEscala.h"
#include "platform/db/detail/ValoresParametro.h"

namespace pl::detail {
namespace {

TEST(TextoNaEscala, HalfAwayFromZeroOnTheShortestText) {
  const struct {
    double valor;
    int casas;
    const char* texto;
    bool curto;  // fits an integer of 18 digits
    long long inteiro;
    double lido;
  } casos[] = {
      {1000.005, 2, "1000.01", true, 100001, 1000.01},
      {1000.004999, 2, "1000.00", true, 100000, 1000.0},
      {0.125, 2, "0.13", true, 13, 0.13},
      {-2.345, 2, "-2.35", true, -235, -2.35},
      {-0.004, 2, "0.00", true, 0, 0.0},
      {99.995, 2, "100.00", true, 10000, 100.0},
      {3e-7, 6, "0.000000", true, 0, 0.0},
      {0.5, 0, "1", true, 1, 1.0},
      {-0.5, 0, "-1", true, -1, -1.0},
      {7, 0, "7", true, 7, 7.0},
      {0, 2, "0.00", true, 0, 0.0},
      {12.3456785, 6, "12.345679", true, 12345679, 12.345679},
      {999999999999999.9, 2, "999999999999999.90", true, 99999999999999990, 999999999999999.9},
      {123456789012345680.0, 2, "123456789012345680.00", false, 0, 123456789012345680.0},
      {1e20, 0, "100000000000000000000", false, 0, 1e20},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TextoNaEscala(c.valor, c.casas), c.texto) << c.texto;
    long long n = -12345;
    EXPECT_EQ(InteiroNaEscala(c.valor, c.casas, n), c.curto) << c.texto;
    if (c.curto) {
      EXPECT_EQ(n, c.inteiro) << c.texto;
    }
    EXPECT_EQ(ValorNaEscala(c.valor, c.casas), c.lido) << c.texto;
  }
}

}  // namespace
}  // namespace pl::detail
