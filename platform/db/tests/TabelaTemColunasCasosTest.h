#pragma once
// Whether one table carries the given columns, read from the connected
// database's catalogue: a base table only, every column named, in any case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/CopiarTabelas.h"

namespace pl::teste {

class CasosTabelaTemColunas : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    TnDMConexao& con = db_->Abrir();
    con.ExecuteDirect("CREATE TABLE TTCA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), GRUPO INTEGER)");
    con.ExecuteDirect("CREATE TABLE TTCB (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
    con.ExecuteDirect("CREATE VIEW TTCV (ID, NOME, GRUPO) AS SELECT ID, NOME, GRUPO FROM TTCA");
  }
  void TearDown() override {
    FecharConexao();
    db_.reset();
  }
  std::unique_ptr<TBancoTeste> db_;
};

TEST_P(CasosTabelaTemColunas, SoATabelaPedidaComTodasAsColunas) {
  struct Caso {
    const char* tabela;
    std::vector<std::string> colunas;
    bool esperado;
  };
  const Caso casos[] = {
      {"TTCA", {"ID", "NOME", "GRUPO"}, true},
      {"ttca", {"nome", "Grupo"}, true},      // names in any case
      {"TTCA", {"NOME", "NOME"}, true},       // a column named twice counts once
      {"TTCB", {"ID", "NOME", "GRUPO"}, false},  // another table's column
      {"TTCA", {"ID", "FALTA"}, false},
      {"TTCV", {"ID", "NOME"}, false},        // a view is no base table
      {"TTCX", {"ID"}, false},                // no such table
      {"TTCA", {}, false},
  };
  for (const Caso& c : casos) {
    std::string nomes;
    for (const std::string& n : c.colunas) nomes += n + " ";
    EXPECT_EQ(TabelaTemColunas(c.tabela, c.colunas), c.esperado) << c.tabela << ": " << nomes;
  }
}

TEST_P(CasosTabelaTemColunas, RecusaNomesQueNaoSaoIdentificadores) {
  EXPECT_ANY_THROW(TabelaTemColunas("TTCA' OR '1' = '1", {"ID"}));
  EXPECT_ANY_THROW(TabelaTemColunas("TTCA", {"ID') OR ('1' = '1"}));
}

}  // namespace pl::teste
