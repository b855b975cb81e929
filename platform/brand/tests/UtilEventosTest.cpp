#include <gtest/gtest.h>

#include "platform/brand/UtilEventos.h"

namespace {

TEST(UtilEventos, EstruturaDeFaltaPeloGrupo) {
  const struct {
    const char* estrutura;
    bool falta;
  } casos[] = {{"02.07.01.01", true},  {"02.07.02.05", true}, {"02.07", true}, {"02.01.01.01", false},
               {"01.07.01.06", false}, {"", false},           {"02.0", false}, {"98.02.07", false}};
  for (const auto& c : casos) EXPECT_EQ(pl::EstruturaDeFalta(c.estrutura), c.falta) << c.estrutura;
}

TEST(UtilEventos, ValorNegativoViraZero) {
  const struct {
    double valor, esperado;
  } casos[] = {{-0.01, 0}, {-150, 0}, {0, 0}, {0.01, 0.01}, {528.4, 528.4}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(pl::ValidarValorNegativo(c.valor), c.esperado) << c.valor;
}

}  // namespace
