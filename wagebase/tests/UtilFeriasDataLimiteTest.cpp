// The payment limit of an acquisition period: the last vacation of the days
// still owed, ending with the concessive year, paid two days before it.
#include <gtest/gtest.h>

#include "platform/core/Format.h"
#include "wagebase/shared-rules/nMoxUtilFeriasDataLimite.h"

namespace {

TEST(UtilFeriasDataLimite, UltimasFeriasDevidasNoPeriodoConcessivo) {
  struct Caso {
    const char* nome;
    pl::TDateTime inicio, fim;
    int pagos, abono, direito;
    const char* limite;
  } casos[] = {
      {"trinta dias devidos", pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2024, 1, 31), 0, 0, 0, "31/12/2024"},
      {"fim em 29/02", pl::EncodeDate(2023, 3, 1), pl::EncodeDate(2024, 2, 29), 0, 0, 0, "28/01/2025"},
      {"vinte dias gozados", pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2024, 1, 31), 20, 0, 0, "20/01/2025"},
      {"dez gozados e dez vendidos", pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2024, 1, 31), 10, 10, 0,
       "20/01/2025"},
      {"direito de dezoito dias", pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2024, 1, 31), 0, 0, 18, "12/01/2025"},
      {"nada mais devido", pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2024, 1, 31), 30, 0, 0, "30/01/2025"},
  };
  for (const Caso& c : casos) {
    TnMoxUtilFeriasDataLimite u;
    u.DataInicial = c.inicio;
    u.DataFinal = c.fim;
    u.DiasJaPagos = c.pagos;
    u.DiasAbono = c.abono;
    u.DiasDireito = c.direito;
    u.CalcularDatasPeriodoAquisitivo();
    EXPECT_EQ(pl::FormatDateTime("dd/mm/yyyy", u.DataLimite()), c.limite) << c.nome;
  }
  TnMoxUtilFeriasDataLimite sem;
  sem.CalcularDatasPeriodoAquisitivo();
  EXPECT_EQ(sem.DataLimite(), 0);
}

}  // namespace
