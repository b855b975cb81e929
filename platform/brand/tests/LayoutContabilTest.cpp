// Field lists of a configured accounting layout, their order and the file
// name built from the layout's pattern.
#include "platform/brand/LayoutContabil.h"

#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"

TEST(LayoutContabil, ParserENomeArquivo) {
  pl::TListaCampoLayoutContabil lista;
  // Each line is one field. Inside quotes a ";" is text and a doubled quote is one quote, and the
  // empty line at the end adds no field.
  pl::CarregarCampoLayoutContabil(lista, "Campo=B;Sequencia=2\nValorFixo=\"a;\"\"b\";Sequencia=1\n\n", 2,
                                  pl::rlcDetalhe);
  pl::CarregarCampoLayoutContabil(lista, "Campo=Z", 2, pl::rlcCabecalho);
  // The header comes before the detail although it was loaded last; within the detail, Sequencia
  // decides.
  pl::TOrdernarListaLayoutContabil(lista);
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0]->Campo, "Z");
  EXPECT_EQ(lista[1]->ValorFixo, "a;\"b");
  EXPECT_EQ(lista[2]->Campo, "B");
  // -1 marks a size that was not given.
  EXPECT_EQ(lista[2]->Tamanho, -1);
  // In turn: an unknown key, a size that is not a number, a field with neither name nor fixed
  // value, and a value Aspas does not accept.
  for (const char* ruim : {"Campo=A;Cor=1", "Campo=A;Tamanho=x", "Tamanho=3", "Campo=A;Aspas=5"})
    EXPECT_THROW(pl::CarregarCampoLayoutContabil(lista, ruim, 1, pl::rlcDetalhe), pl::Exception) << ruim;
  pl::TNomeArquivo n;
  n.SetCodigoEmpresa(7);
  n.SetCodigoEstab(2);
  n.SetCompet(pl::EncodeDate(2024, 2, 1));
  // Placeholders ignore case; the codes are padded to four digits.
  n.SetCfgNome("fp{Empresa}-{ESTAB}-{mes}{ANO}");
  EXPECT_EQ(n.MontarNomeArquivo(), "fp0007-0002-022024");
  // The setter accepts the pattern; the path in it is refused only when the name is built.
  n.SetCfgNome("../x");
  EXPECT_THROW(n.MontarNomeArquivo(), pl::Exception);
}

