#pragma once
// What a run's queries read, on both databases: each query records its
// tables, its key and whether it found rows (a query that found nothing
// too), with a digest that follows the rows; a look-up kept for a batch is
// recorded each time it is asked; nothing while paused or off.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/db/RegistroLeituras.h"

namespace pl::teste {

class CasosRegistroLeituras : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    con_ = &db_->Abrir();
    con_->ExecuteDirect("CREATE TABLE LEITA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
    con_->ExecuteDirect("CREATE TABLE LEITB (ID INTEGER NOT NULL PRIMARY KEY, VALOR INTEGER)");
    con_->ExecuteDirect("INSERT INTO LEITA (ID, NOME) VALUES (1, 'um')");
    con_->ExecuteDirect("INSERT INTO LEITB (ID, VALOR) VALUES (1, 10)");
  }
  void TearDown() override {
    FecharConexao();
    db_.reset();
  }
  std::unique_ptr<TBancoTeste> db_;
  TnDMConexao* con_ = nullptr;
};

TEST_P(CasosRegistroLeituras, EachQueryRecordsItsTablesKeyAndWhetherItFoundRows) {
  const std::string junta = "SELECT A.NOME, B.VALOR FROM LEITA A JOIN LEITB B ON B.ID = A.ID WHERE A.ID = :ID";
  std::vector<TLeituraSQL> l;
  {
    TRegistroLeituras registro;
    ExecutarSQL(junta, Variant(1));
    ExecutarSQL(junta, Variant(2));  // nothing found: a read too
    ExecutarSQLDireto("UPDATE LEITB SET VALOR = 11 WHERE ID = 1");
    ExecutarSQL(junta, Variant(1));
    {
      const TContratoDasLeituras contrato(3, 7);
      EXPECT_EQ(ExecutarSQLValor("SELECT COUNT(*) FROM LEITA WHERE ID = :ID", Variant(1)).AsInteger(), 1);
    }
    {
      const TPausaLeituras pausa;
      ExecutarSQL("SELECT NOME FROM LEITA");
    }
    {
      // Kept for the batch, asked twice: read twice.
      TLeiturasMemorizadas memoria;
      for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(PrimeiroValorMemorizado("SELECT VALOR FROM LEITB WHERE ID = :ID", Variant(1)).has_value());
    }
    l = registro.Leituras();
  }
  ExecutarSQL("SELECT NOME FROM LEITA");  // off: not recorded anywhere

  ASSERT_EQ(l.size(), 6u);
  const std::vector<std::string> ab = {"LEITA", "LEITB"};
  EXPECT_EQ(l[0].Tabelas, ab);
  EXPECT_EQ(l[0].Chave, "1");
  EXPECT_TRUE(l[0].Achou);
  EXPECT_EQ(l[1].Chave, "2");
  EXPECT_FALSE(l[1].Achou);
  EXPECT_NE(l[1].Resumo, l[0].Resumo);
  EXPECT_TRUE(l[2].Achou);
  EXPECT_NE(l[2].Resumo, l[0].Resumo);  // the row changed between the two reads
  EXPECT_EQ(l[0].Contrato, 0);
  EXPECT_EQ(l[3].Tabelas, std::vector<std::string>{"LEITA"});
  EXPECT_EQ(l[3].Empresa, 3);
  EXPECT_EQ(l[3].Contrato, 7);
  for (int i : {4, 5}) {
    EXPECT_EQ(l[i].Tabelas, std::vector<std::string>{"LEITB"});
    EXPECT_EQ(l[i].Resumo, l[4].Resumo);
    EXPECT_EQ(l[i].Contrato, 0);
  }
}

// A record of some tables beside the whole one: only a contract's queries
// whose tables are all of them, each with its text as given and its values
// by name; a look-up kept for the batch is recorded each time it is asked;
// the tables of them read otherwise (beside others, or for no contract)
// told apart.
TEST_P(CasosRegistroLeituras, ARecordOfSomeTablesKeepsTheContractsQueriesOfThemWithTheirText) {
  const std::string so = "SELECT NOME FROM LEITA WHERE ID = :ID";
  const std::string junta = "SELECT A.NOME, B.VALOR FROM LEITA A JOIN LEITB B ON B.ID = A.ID WHERE A.ID = :ID";
  std::vector<TLeituraSQL> l;
  std::size_t todas = 0;
  std::set<std::string> tocadas, antes;
  {
    TRegistroLeituras tudo;
    TRegistroLeituras algumas({"LEITA"});
    ExecutarSQL("SELECT VALOR FROM LEITB WHERE ID = :ID", Variant(1));
    antes = algumas.Tocadas();
    ExecutarSQL(so, Variant(1));  // the run's own: no contract
    {
      const TContratoDasLeituras contrato(3, 7);
      ExecutarSQL(so, Variant(2));
      ExecutarSQL(junta, Variant(1));  // LEITB is none of them
      TLeiturasMemorizadas memoria;
      for (int i = 0; i < 2; ++i) EXPECT_TRUE(PrimeiroValorMemorizado(so, Variant(1)).has_value());
      const TPausaLeituras pausa;
      ExecutarSQL(so, Variant(1));
    }
    l = algumas.Leituras();
    tocadas = algumas.Tocadas();
    todas = tudo.Leituras().size();
  }
  EXPECT_EQ(todas, 6u);
  EXPECT_TRUE(antes.empty());
  EXPECT_EQ(tocadas, std::set<std::string>{"LEITA"});
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Texto, so);
  EXPECT_EQ(l[0].Valores, std::vector<Variant>{Variant(2)});
  EXPECT_FALSE(l[0].Achou);
  for (int i : {1, 2}) {
    EXPECT_EQ(l[i].Valores, std::vector<Variant>{Variant(1)});
    EXPECT_TRUE(l[i].Achou);
    EXPECT_EQ(l[i].Empresa, 3);
    EXPECT_EQ(l[i].Contrato, 7);
  }
}

// The digest of a query's rows: their order counts only where the
// statement orders them.
TEST(ResumoDasLinhas, TheOrderOfTheRowsCountsOnlyWhereTheStatementOrdersThem) {
  const std::vector<std::vector<Variant>> ab = {{Variant(1), Variant("a")}, {Variant(2), Variant::Null()}};
  const std::vector<std::vector<Variant>> ba = {ab[1], ab[0]};
  EXPECT_EQ(ResumoDasLinhas("SELECT ID, NOME FROM LEITA", ab), ResumoDasLinhas("SELECT ID, NOME FROM LEITA", ba));
  EXPECT_NE(ResumoDasLinhas("SELECT ID, NOME FROM LEITA ORDER BY ID", ab),
            ResumoDasLinhas("SELECT ID, NOME FROM LEITA ORDER BY ID", ba));
  EXPECT_NE(ResumoDasLinhas("SELECT ID, NOME FROM LEITA", ab), ResumoDasLinhas("SELECT ID, NOME FROM LEITA", {ab[0]}));
  EXPECT_NE(ResumoDasLinhas("SELECT ID, NOME FROM LEITA", {{Variant::Null()}}),
            ResumoDasLinhas("SELECT ID, NOME FROM LEITA", {{Variant("")}}));
}

}  // namespace pl::teste
