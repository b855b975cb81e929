#pragma once
// Bulk inserts sent as one array per column (PostgreSQL) must record what
// one prepared statement per row records; Firebird runs the rows as a batch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLValor.h"
#include "platform/db/LoteColunas.h"

namespace pl::teste {

class CasosLoteColunas : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    con_ = &db_->Abrir();
    for (const char* tabela : {"LOTECOLUNAS", "LOTECOLUNAS2"})
      con_->ExecuteDirect(std::string("CREATE TABLE ") + tabela +
                          " (ID INTEGER NOT NULL PRIMARY KEY, PEQUENO SMALLINT, VALOR NUMERIC(14,2), "
                          "TAXA NUMERIC(18,6), DATA DATE, NOME VARCHAR(20), FIXO INTEGER)");
  }
  void TearDown() override {
    FecharConexao();
    db_.reset();
  }

  static constexpr const char* kTipos = "IINNDS";
  static std::string Lote(const char* tabela) {
    return std::string("INSERT INTO ") + tabela +
           " (ID, PEQUENO, VALOR, TAXA, DATA, NOME, FIXO) VALUES (:ID, :PEQUENO, :VALOR, :TAXA, CAST(:DATA AS DATE), "
           ":NOME, 9)";
  }
  static std::string Colunas(const char* tabela) {
    return std::string("INSERT INTO ") + tabela +
           " (ID, PEQUENO, VALOR, TAXA, DATA, NOME, FIXO) SELECT C1, C2, C3, C4, C5, C6, 9 FROM "
           "UNNEST(CAST(:C1 AS INTEGER[]), CAST(:C2 AS INTEGER[]), CAST(:C3 AS NUMERIC[]), CAST(:C4 AS NUMERIC[]), "
           "CAST(:C5 AS DATE[]), CAST(:C6 AS VARCHAR[])) AS L(C1, C2, C3, C4, C5, C6)";
  }

  // Values of every kind the rows may carry: nulls, Empty, the zero date,
  // digits as text, halves of a cent, and texts an array must quote.
  static std::vector<Variant> Linha(int k) {
    static const char* const kNomes[] = {"O'Neil", "a\"b", "c\\d", "{x,y}", "NULL", "", " dois  espaços ",
                                         "çã", "vírgula, sim", "}{"};
    const TDateTime dia = EncodeDate(2025, 1 + k % 12, 1 + k % 28);
    auto nulo = [&](int m, Variant v) { return k % m == 0 ? Variant::Null() : v; };
    return {k,
            nulo(5, k % 3 == 0 ? Variant(std::to_string(k)) : k % 3 == 1 ? Variant(k - 300) : Variant(k + 0.6)),
            k % 9 == 0 ? Variant() : Variant(k * 1.005 + (k % 2 ? 0.004999 : 0.005)),
            nulo(4, Variant(k * -10.1234567)),
            k % 10 == 0 ? Variant::FromDate(0) : nulo(7, Variant::FromDate(dia)),
            nulo(11, Variant(std::string(kNomes[k % 10])))};
  }

  static std::string Lidas(const char* tabela) {
    auto ds = ExecutarSQL(std::string("SELECT * FROM ") + tabela + " ORDER BY ID");
    std::string r;
    for (; !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const TField* f = ds->Fields(i);
        r += f->IsNull() ? std::string("-") : "[" + f->AsString() + "]";
        r += '|';
      }
      r += '\n';
    }
    return r;
  }

  std::unique_ptr<TBancoTeste> db_;
  TnDMConexao* con_ = nullptr;
};

TEST_P(CasosLoteColunas, RowsRecordAsOneStatementPerRow) {
  for (const int n : {1, 2, 45}) {
    SCOPED_TRACE(std::to_string(n) + " linhas");
    ExecutarSQLDireto("DELETE FROM LOTECOLUNAS");
    ExecutarSQLDireto("DELETE FROM LOTECOLUNAS2");
    std::vector<std::vector<Variant>> linhas;
    for (int k = 1; k <= n; ++k) linhas.push_back(Linha(k));
    con_->StartTransaction(1, true, false);
    EXPECT_EQ(ExecutarSQLLoteColunas(Lote("LOTECOLUNAS"), Colunas("LOTECOLUNAS"), kTipos, linhas), n);
    for (const auto& linha : linhas) ExecutarSQLDireto(Lote("LOTECOLUNAS2"), Variant(linha));
    con_->Commit(1);
    EXPECT_EQ(Lidas("LOTECOLUNAS"), Lidas("LOTECOLUNAS2"));
  }
  // The texts an array must quote come back as they were.
  EXPECT_EQ(ExecutarSQLValor("SELECT NOME FROM LOTECOLUNAS WHERE ID = 1").AsString(), "a\"b");
  EXPECT_EQ(ExecutarSQLValor("SELECT NOME FROM LOTECOLUNAS WHERE ID = 2").AsString(), "c\\d");
  EXPECT_EQ(ExecutarSQLValor("SELECT NOME FROM LOTECOLUNAS WHERE ID = 14").AsString(), "NULL");
  EXPECT_EQ(ExecutarSQLValor("SELECT COUNT(*) FROM LOTECOLUNAS WHERE NOME IS NULL").AsInteger(), 4);
}

// Nothing runs for no rows; a row of the wrong size or a value not of its
// column's kind raises before anything is written.
TEST_P(CasosLoteColunas, BadRowsRaiseBeforeAnyIsWritten) {
  EXPECT_EQ(ExecutarSQLLoteColunas("INSERT INTO NADA VALUES (:A)", "INSERT INTO NADA VALUES (:A)", "I", {}), 0);
  std::vector<std::vector<Variant>> curta = {Linha(1), Linha(2)};
  curta[1].pop_back();
  std::vector<std::vector<Variant>> invalida = {Linha(1), Linha(2)};
  invalida[1][1] = Variant("doze");
  for (const auto* linhas : {&curta, &invalida}) {
    con_->StartTransaction(1, true, false);
    EXPECT_THROW(ExecutarSQLLoteColunas(Lote("LOTECOLUNAS"), Colunas("LOTECOLUNAS"), kTipos, *linhas), Exception);
    con_->RollBack(1);
    EXPECT_EQ(ExecutarSQLValor("SELECT COUNT(*) FROM LOTECOLUNAS").AsInteger(), 0);
  }
  EXPECT_THROW(ColunasEmArrays({{Variant(1)}}, "X"), Exception);
  EXPECT_EQ(ColunasEmArrays({{Variant(1), Variant("a\"b")}, {Variant::Null(), Variant()}}, "IS"),
            (std::vector<Variant>{Variant("{1,NULL}"), Variant("{\"a\\\"b\",NULL}")}));
}

}  // namespace pl::teste
