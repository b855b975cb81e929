#include <gtest/gtest.h>

#include "wagebase/payroll-records/ArredondarPorCentavos.h"

namespace {

struct TCaso {
  double Valor, Passo;
  int Decimais;
  double Esperado;
};
class ArredondarPorCentavosCasos : public ::testing::TestWithParam<TCaso> {};

TEST_P(ArredondarPorCentavosCasos, ParaBaixoNoMultiplo) {
  const TCaso& k = GetParam();
  EXPECT_DOUBLE_EQ(ArredondarPorCentavos(k.Valor, k.Passo, k.Decimais), k.Esperado) << k.Valor << " / " << k.Passo;
}

INSTANTIATE_TEST_SUITE_P(Tabela, ArredondarPorCentavosCasos,
                         ::testing::Values(TCaso{1234.56, 1.00, 2, 1234.00}, TCaso{1234.00, 1.00, 2, 1234.00},
                                           TCaso{100.20, 0.50, 2, 100.00}, TCaso{0.30, 0.10, 2, 0.30},
                                           TCaso{17.99, 5.00, 2, 15.00}, TCaso{0.07, 0.05, 2, 0.05},
                                           TCaso{55.55, 0, 2, 55.55}));

}  // namespace
