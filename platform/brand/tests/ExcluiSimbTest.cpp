/*
 * Runs ExcluiSimb over a table of texts: accented letters lose their accents, symbols are dropped,
 * mode 1 drops the spaces too, and with ajustar 1 the result is cut or padded to largura, with
 * spaces unless another fill character is given.
 */
#include <gtest/gtest.h>

#include "platform/brand/ExcluiSimb.h"

namespace {

// In mode 2 the spaces on both sides of a removed "&" stay, hence the two in a row in the first
// case.
TEST(ExcluiSimb, Casos) {
  struct {
    const char* texto;
    int modo, ajustar, largura;
    const char* esperado;
  } casos[] = {
      {"José & Cia. Ltda.", 2, 0, 0, "Jose  Cia Ltda"},
      {"José & Cia. Ltda.", 1, 0, 0, "JoseCiaLtda"},
      {"Rua São João, nº 12", 2, 1, 10, "Rua Sao Jo"},
      {"A/B", 2, 1, 5, "AB   "},
      {"", 2, 1, 3, "   "},
      {"Ação-Çú", 2, 0, 0, "AcaoCu"},
  };
  for (const auto& c : casos) EXPECT_EQ(pl::ExcluiSimb(c.texto, c.modo, c.ajustar, c.largura), c.esperado) << c.texto;
  EXPECT_EQ(pl::ExcluiSimb("AB", 2, 1, 4, '0'), "AB00");
}

}  // namespace
