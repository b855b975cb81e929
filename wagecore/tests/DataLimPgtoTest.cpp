// The payment-limit date of a new acquisition period.
#include <gtest/gtest.h>

#include "platform/core/Format.h"
#include "wagecore/run-and-flow/nmoxOCalculoDataLimPgto.h"

namespace {

// The limit is the period's end plus one year, less 30 days of vacation and two of notice:
// 31/01/2025 is the last day, 02/01 the start, 31/12/2024 the payment. The days of leave are
// already in the end date.
TEST(DataLimPgto, PagamentoDasUltimasFeriasQueCabemNoPeriodoConcessivo) {
  struct Caso {
    const char* nome;
    pl::TDateTime inicio, fim;
    double dias;
    const char* limite;
  } casos[] = {
      {"período comum", pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2024, 1, 31), 0, "31/12/2024"},
      {"fim em 29/02", pl::EncodeDate(2023, 3, 1), pl::EncodeDate(2024, 2, 29), 0, "28/01/2025"},
      {"afastamento empurra o fim", pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2024, 2, 10), 10, "10/01/2025"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(pl::FormatDateTime("dd/mm/yyyy", AtualizarDataLimPgto(1, 1, 0, 0, 0, c.dias, c.inicio, c.fim)),
              c.limite)
        << c.nome;
  // Without an end date there is no limit, and the result is 0.
  EXPECT_EQ(AtualizarDataLimPgto(1, 1, 0, 0, 0, 0, pl::EncodeDate(2023, 2, 1), 0), 0);
}

}  // namespace
