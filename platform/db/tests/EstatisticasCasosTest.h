/*
 * Checks the refresh against the engine's own catalogue, on a TBancoTeste built for each test and
 * the database kind given as parameter. SetUp creates two empty indexed tables, Encher loads a
 * known spread of values, and Medida reads back one number to compare with Esperada. One test
 * refreshes a single table before its commit; the other refreshes both with no transaction opened
 * by the test.
 */
#pragma once
// The planner's statistics refreshed after many rows went in: Firebird's
// index selectivity and PostgreSQL's row estimate follow the table's rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"

namespace pl::teste {

class CasosEstatisticas : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    con_ = &db_->Abrir();
    con_->ExecuteDirect("CREATE TABLE ESTATA (ID INTEGER NOT NULL PRIMARY KEY, GRUPO INTEGER)");
    con_->ExecuteDirect("CREATE INDEX IX_ESTATA_GRUPO ON ESTATA (GRUPO)");
    con_->ExecuteDirect("CREATE TABLE ESTATB (ID INTEGER NOT NULL PRIMARY KEY, GRUPO INTEGER)");
    con_->ExecuteDirect("CREATE INDEX IX_ESTATB_GRUPO ON ESTATB (GRUPO)");
  }
  void TearDown() override {
    // The connection is closed before the database object it came from is destroyed.
    FecharConexao();
    db_.reset();
  }

  // 1,000 rows in 10 groups.
  void Encher(const char* tabela) {
    std::vector<std::vector<Variant>> linhas;
    // GRUPO takes 0 to 9, 100 rows each, so its index selectivity is 1/10 = 0.1; the unique ID
    // gives 1/1000 = 0.001.
    for (int i = 1; i <= 1000; ++i) linhas.push_back({i, i % 10});
    ExecutarSQLLote(std::string("INSERT INTO ") + tabela + " (ID, GRUPO) VALUES (:I, :G)", linhas);
  }
  // Firebird: the stored selectivity of the index; PostgreSQL: the table's
  // estimated rows.
  double Medida(const char* tabela, const char* indice) {
    // PostgreSQL folds unquoted names to lower case, hence "estata" here against the upper-case
    // index name Firebird stores; indice is unused on this path.
    if (GetParam() == TTipoCon::PostgreSQL)
      return ExecutarSQL("SELECT reltuples FROM pg_class WHERE relname = :R", Variant(std::string(tabela)))
          ->Fields(0)
          ->AsFloat();
    return ExecutarSQL("SELECT COALESCE(RDB$STATISTICS, 0) FROM RDB$INDICES WHERE RDB$INDEX_NAME = :I",
                       Variant(std::string(indice)))
        ->Fields(0)
        ->AsFloat();
  }
  double Esperada(bool fb, double selectividade) const { return fb ? selectividade : 1000.0; }

  std::unique_ptr<TBancoTeste> db_;
  TnDMConexao* con_ = nullptr;
};

TEST_P(CasosEstatisticas, SoAsTabelasPedidasDentroDaTransacao) {
  const bool fb = GetParam() == TTipoCon::FireBird;
  const double antesA = Medida("estata", "IX_ESTATA_GRUPO"), antesB = Medida("estatb", "IX_ESTATB_GRUPO");
  {
    TTransacao t;
    Encher("ESTATA");
    Encher("ESTATB");
    // Runs before the commit, so the figures must count rows that only this transaction sees.
    AtualizarEstatisticas({"ESTATA"});
    t.Commit();
  }
  EXPECT_NEAR(Medida("estata", "IX_ESTATA_GRUPO"), Esperada(fb, 0.1), fb ? 1e-6 : 0.5);
  // The other table keeps what it had.
  EXPECT_DOUBLE_EQ(Medida("estatb", "IX_ESTATB_GRUPO"), antesB);
  EXPECT_NE(Medida("estata", "IX_ESTATA_GRUPO"), antesA);
  if (fb) {
    // The primary key's index has an engine-given name, so it is found by excluding the named one.
    auto pk = ExecutarSQL("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'ESTATA' AND "
                          "RDB$INDEX_NAME <> 'IX_ESTATA_GRUPO'");
    EXPECT_NEAR(pk->Fields(0)->AsFloat(), 0.001, 1e-6);
  }
}

TEST_P(CasosEstatisticas, VariasTabelasEForaDeTransacao) {
  const bool fb = GetParam() == TTipoCon::FireBird;
  Encher("ESTATA");
  Encher("ESTATB");
  // An inactive index is not recomputed (the engine refuses it).
  if (fb) con_->ExecuteDirect("ALTER INDEX IX_ESTATB_GRUPO INACTIVE");
  AtualizarEstatisticas({"ESTATA", "ESTATB"}, con_);
  EXPECT_NEAR(Medida("estata", "IX_ESTATA_GRUPO"), Esperada(fb, 0.1), fb ? 1e-6 : 0.5);
  // Not checked on Firebird, where this index was made inactive above.
  if (!fb) { EXPECT_NEAR(Medida("estatb", "IX_ESTATB_GRUPO"), 1000.0, 0.5); }
  // No table, no work.
  EXPECT_NO_THROW(AtualizarEstatisticas({}, con_));
}

}  // namespace pl::teste
