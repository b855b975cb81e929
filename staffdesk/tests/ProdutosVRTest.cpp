// The VR product of every benefit row: a row of type 6 after rows of type 1
// refuses the order, naming the employee and the type.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Enums.h"
#include "platform/data/ClientDataSet.h"
#include "staffdesk/providerfiles/benefits/ProdutosVR.h"

namespace {

// Builds an in-memory data set with one row per pair, in the order given. The name derives from
// the contract: {4, 6} becomes contract 4, "Func 4", type 6. The caller owns the result.
std::unique_ptr<pl::TnClientDataSet> Linhas(std::initializer_list<std::pair<int, int>> contratoTipo) {
  auto p = std::make_unique<pl::TnClientDataSet>();
  pl::TnClientDataSet& d = *p;
  d.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  d.AddField("NOMEFUNC", pl::ftString, 100);
  d.AddField("TIPOBENEFICIO", pl::ftSmallint);
  d.CreateDataSet();
  for (const auto& [c, t] : contratoTipo) d.AppendRecord({c, "Func " + std::to_string(c), t});
  return p;
}

}  // namespace

TEST(ProdutosVR, SiglaDeCadaTipo) {
  // 0 and 6 sit just outside the range 1 to 5 and give an empty text, not an exception.
  const std::pair<int, const char*> casos[] = {{1, "VBA"}, {2, "NAT"}, {3, "VBV"}, {4, "VBC"},
                                               {5, "VBR"}, {0, ""},    {6, ""}};
  for (const auto& [tipo, sigla] : casos) EXPECT_EQ(SiglaProdutoVR(tipo), sigla) << tipo;
}

TEST(ProdutosVR, TipoSeisDepoisDeTipoUmRecusaOPedido) {
  auto ok = Linhas({{1, 1}, {2, 5}});
  EXPECT_NO_THROW(ValidarProdutosVR(*ok));
  // Contract 1 is the first row, so after the check the data set must stand there, not on row 2.
  EXPECT_EQ(ok->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 1);
  // The valid first row forces the check to go beyond it to find type 6.
  auto ruim = Linhas({{1, 1}, {4, 6}});
  try {
    ValidarProdutosVR(*ruim);
    ADD_FAILURE() << "tipo 6 aceito";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "Funcionário 4 - Func 4: tipo de benefício 6 sem produto VR (tipos 1 a 5). Nenhum "
                 "arquivo foi gerado.");
  }
}
