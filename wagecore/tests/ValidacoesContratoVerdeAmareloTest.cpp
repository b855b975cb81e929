// Checks of the Verde Amarelo contract used by the calculation.
#include <gtest/gtest.h>

#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

TEST(ValidacoesContratoVerdeAmarelo, CategoriaEOpcaoDeAntecipar) {
  struct {
    int Categoria;
    const char* Opcao;
    bool Categ, Antecipa;
  } casos[] = {{107, "1", true, true},  {108, "1", true, true},   {101, "1", false, true},
               {107, "0", true, false}, {107, "x", true, false},  {107, "", true, false},
               {107, "2", true, false}, {106, " 1", false, true}, {109, "1", false, true}};
  for (const auto& k : casos) {
    TnValidacoesContratoVerdeAmarelo v;
    v.SetCategoriaEsocial(k.Categoria);
    v.SetAntecipDecimoTerceiroeFerias(k.Opcao);
    EXPECT_EQ(v.EhCategoriaContratoVerdeAmarelo(), k.Categ) << k.Categoria;
    EXPECT_EQ(v.AnteciparDecimoTerceiroEFerias(), k.Antecipa) << k.Opcao;
    EXPECT_EQ(v.Antecipa13FeriasEEhContratoVerdeAmarelo(), k.Categ && k.Antecipa) << k.Categoria << k.Opcao;
  }
}
