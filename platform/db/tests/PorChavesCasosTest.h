#pragma once
// Statements over a set of keys sent a few hundred keys at a time, and
// sequence values drawn a block at a time.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/BlocoSequencia.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/PorChaves.h"
#include "platform/db/SQLDataSet.h"

namespace pl::teste {

class CasosPorChaves : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    con_ = &db_->Abrir();
    con_->ExecuteDirect("CREATE TABLE CHAVESA (ID INTEGER NOT NULL PRIMARY KEY, GRUPO VARCHAR(1))");
    // 600 rows: odd ids in group 'a', even ones in 'b'.
    std::vector<std::vector<Variant>> linhas;
    for (int i = 1; i <= 600; ++i) linhas.push_back({Variant(i), Variant(std::string(i % 2 ? "a" : "b"))});
    TTransacao t(con_, 1);
    ExecutarSQLLote("INSERT INTO CHAVESA (ID, GRUPO) VALUES (:I, :G)", linhas);
    t.Commit();
  }
  void TearDown() override {
    FecharConexao();
    db_.reset();
  }
  static std::vector<Variant> DeUmA(int n) {
    std::vector<Variant> v;
    for (int i = 1; i <= n; ++i) v.emplace_back(i);
    return v;
  }

  std::unique_ptr<TBancoTeste> db_;
  TnDMConexao* con_ = nullptr;
};

// Keys 1..601 (601 absent) in three statements, the group bound before the
// list: the odd ids, 300 rows summing 1 + 3 + ... + 599 = 300 * 300.
TEST_P(CasosPorChaves, ConsultaDeMuitasChavesDaCadaLinhaUmaVez) {
  long long soma = 0;
  int linhas = 0;
  const std::int64_t n = ExecutarPorChaves(
      "SELECT ID FROM CHAVESA WHERE GRUPO = :G AND ID IN (", DeUmA(601),
      [&](const TnClientDataSet& ds) {
        soma += ds.Fields(0)->AsInteger();
        ++linhas;
      },
      {Variant(std::string("a"))});
  EXPECT_EQ(n, 300);
  EXPECT_EQ(linhas, 300);
  EXPECT_EQ(soma, 90000);
}

TEST_P(CasosPorChaves, ComandoSomaAsLinhasAfetadasESemChaveNadaRoda) {
  EXPECT_EQ(ExecutarPorChaves("DELETE FROM CHAVESA WHERE GRUPO = :G AND ID IN (", DeUmA(600), {},
                              {Variant(std::string("b"))}),
            300);
  EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM CHAVESA")->Fields(0)->AsInteger(), 300);
  bool chamada = false;
  EXPECT_EQ(ExecutarPorChaves("SELECT ID FROM CHAVESA WHERE ID IN (", {},
                              [&](const TnClientDataSet&) { chamada = true; }),
            0);
  EXPECT_FALSE(chamada);
}

// Blocks of 3 from a new sequence: 1..3, 4..6, 7..9; seven values taken,
// the next single draw comes after the third block.
TEST_P(CasosPorChaves, BlocoDeSequenciaDaValoresSeguidosEPulaOResto) {
  con_->ExecuteDirect("CREATE SEQUENCE GEN_TESTEBLOCO");
  {
    TBlocoSequencia bloco("GEN_TESTEBLOCO", 3);
    for (int esperado = 1; esperado <= 7; ++esperado) EXPECT_EQ(bloco.Proximo(), esperado);
  }
  EXPECT_EQ(PegarProximaSequence("GEN_TESTEBLOCO"), 10);
}

}  // namespace pl::teste
