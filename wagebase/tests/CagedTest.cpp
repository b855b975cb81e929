#include "wagebase/tests/CagedCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, Caged, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Caged, ::testing::Values(pl::TTipoCon::PostgreSQL));

// The record layouts give every field its width in 240 characters.
TEST(LeiauteCaged, RegistrosDe240ComAsLargurasDoLeiaute) {
  for (const TnRegistroLeiaute* r : {&LeiauteCagedA(), &LeiauteCagedB(), &LeiauteCagedC(), &LeiauteCagedZ()})
    EXPECT_EQ(r->Tamanho(), 240) << r->Nome();
  EXPECT_EQ(LeiauteCagedA().Campo("Nome").Largura(), 35);
  EXPECT_EQ(LeiauteCagedB().Campo("Bairro").Largura(), 20);
  EXPECT_EQ(LeiauteCagedB().Campo("E-mail").Largura(), 50);
  EXPECT_EQ(LeiauteCagedC().Campo("Nome").Largura(), 40);
  EXPECT_EQ(LeiauteCagedC().Campo("Série da CTPS").Largura(), 4);
  EXPECT_EQ(LeiauteCagedC().Campo("Salário").De, 48);
  EXPECT_EQ(LeiauteCagedC().Campo("Trabalho intermitente").De, 213);
  // Texts are cut, codes and numbers refused.
  EXPECT_EQ(LeiauteCagedC().Campo("Nome").Tipo, TnTipoCampo::Texto);
  EXPECT_EQ(LeiauteCagedC().Campo("Série da CTPS").Tipo, TnTipoCampo::Codigo);
  EXPECT_EQ(LeiauteCagedC().Campo("PIS").Tipo, TnTipoCampo::Numero);
}

TEST(LeiauteCaged, ObjetoRecusaIndiceInexistente) {
  TCaged c;
  EXPECT_EQ(c.AddRegB(), 0);
  EXPECT_EQ(c.GetRegB(0).AddRegC(), 0);
  EXPECT_EQ(c.GetRegB(0).AddRegC(), 1);
  EXPECT_EQ(c.GetRegB(0).RegCCount(), 2);
  EXPECT_THROW(c.GetRegB(1), pl::Exception);
  EXPECT_THROW(c.GetRegB(0).GetRegC(2), pl::Exception);
}
}  // namespace teste_regras
