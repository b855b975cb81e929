#pragma once
// What a run's queries read, on both databases: each query records its
// tables, its key and whether it found rows (a query that found nothing
// too), with a digest that follows the rows; a look-up kept for a batch is
// recorded each time it is asked; nothing while paused or off.
#include <gtest/gtest.h>

#include <memory>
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

}  // namespace pl::teste
