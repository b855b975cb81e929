// Days of salary balance of a termination from the balance hours.
#include <gtest/gtest.h>

#include "wagecore/run-and-flow/nmoxOCalculoSaldoSalario.h"

namespace {

TEST(SaldoSalarioRescisao, DiasPelasHorasDoSaldo) {
  struct TCaso {
    const char* nome;
    TnEntradaSaldoSalario e;
    int dias;
  };
  // The defaults leave t and p different; passing them equal keeps the journey at 480 even on day
  // 31, so 14 400 / 480 = 30.
  auto mensal = [](double h, int diasMes, int dia, int t = 0, int p = 1, double v = 0,
                   bool feriasConta = true) {
    return TnEntradaSaldoSalario{h, v, 480, diasMes, dia, t, p, true, feriasConta};
  };
  // On day 15 the journey stays 480: 3 600 / 480 = 7.5 gives 8 and 3 120 / 480 = 6.5 gives 6, ties
  // going to the even day. With vacation, 6 944 / 480 = 14.47 gives 14; giving back 4 800 - 4
  // 645.16 = 154.84 makes 14.79, hence 15. Hourly, 20 000 / 480 = 41.67 is capped at 31.
  const TCaso casos[] = {
      // 480 x 30 / 31 = 464.516...: 14 400 / 464.516 = 31.
      {"mensalista no dia 31", mensal(14400, 31, 31), 31},
      {"mensalista, férias calculadas igual: jornada mantida", mensal(14400, 31, 31, 1, 1), 30},
      {"meio dia arredonda para o par de cima", mensal(3600, 31, 15), 8},
      {"meio dia arredonda para o par de baixo", mensal(3120, 31, 15), 6},
      {"fevereiro: 28 dias de 480", mensal(13440, 28, 28), 28},
      // H 6 720 / 30 x 31 = 6 944; V 4 800 / 31 x 30 = 4 645.16.
      {"férias que contam no saldo", mensal(6720, 31, 20, 1, 2, 4800, true), 14},
      {"férias fora do saldo devolvem a diferença", mensal(6720, 31, 20, 1, 2, 4800, false), 15},
      {"horista trunca", {1000, 0, 480, 31, 10, 0, 0, false, true}, 2},
      {"horista limitado aos dias do mês", {20000, 0, 480, 31, 31, 0, 0, false, true}, 31},
      {"jornada zero", {14400, 0, 0, 31, 31, 0, 1, true, true}, 0},
  };
  // EXPECT lets the remaining cases run after a mismatch, and the name tells which one failed.
  for (const TCaso& k : casos) EXPECT_EQ(CalcularDiasSaldoDeSalario(k.e), k.dias) << k.nome;
}

}  // namespace
