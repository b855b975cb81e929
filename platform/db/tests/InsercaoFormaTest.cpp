// The INSERT of a table and column list is checked and built once and then
// reused: the reused one must be the same statement, and a bad list must
// still raise every time, whichever form came first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/db/builders/BlockCommand.h"

using namespace pl;

namespace {

std::string TextoDe(TCommandInsert& ins, int valores) {
  std::vector<Variant> linha;
  for (int i = 1; i <= valores; ++i) linha.push_back(Variant(i));
  ins.AddValues(linha);
  const auto cmds = ins.ToCommandList();
  return cmds.empty() ? std::string() : cmds.front().sql;
}

TEST(InsercaoForma, TheSameTableAndColumnsGiveTheSameStatementEveryTimeAndInEitherForm) {
  const std::string esperado = "INSERT INTO FORMA_A (X, Y, Z) VALUES (:V1, :V2, :V3)";
  for (int vez = 0; vez < 3; ++vez) {
    TCommandInsert porTexto(" FORMA_A ", "X,  Y , Z");
    EXPECT_EQ(TextoDe(porTexto, 3), esperado);
    TCommandInsert porLista("FORMA_A", std::vector<std::string>{"X", " Y", "Z "});
    EXPECT_EQ(TextoDe(porLista, 3), esperado);
  }
  // Another list of the same table is a statement of its own.
  TCommandInsert outra("FORMA_A", "X, Y");
  EXPECT_EQ(TextoDe(outra, 2), "INSERT INTO FORMA_A (X, Y) VALUES (:V1, :V2)");
}

TEST(InsercaoForma, BadNamesRaiseEveryTimeAndACountMismatchNamesTheTable) {
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_THROW(TCommandInsert("FORMA B", "X"), Exception);
    EXPECT_THROW(TCommandInsert("FORMA_B", "X, Y Z"), Exception);
    EXPECT_THROW(TCommandInsert("FORMA_B", ""), Exception);
  }
  // The text form of "X, Y" is valid; a single listed name "X, Y" is not,
  // also once the text form was built.
  TCommandInsert valido("FORMA_B", "X, Y");
  EXPECT_EQ(TextoDe(valido, 2), "INSERT INTO FORMA_B (X, Y) VALUES (:V1, :V2)");
  EXPECT_THROW(TCommandInsert("FORMA_B", std::vector<std::string>{"X, Y"}), Exception);
  TCommandInsert lista("FORMA_B", std::vector<std::string>{"X", "Y"});
  try {
    lista.AddValues({Variant(1)});
    FAIL() << "uma linha com menos valores que colunas foi aceita";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Inclusão em FORMA_B: 1 valores para 2 colunas");
  }
}

}  // namespace
