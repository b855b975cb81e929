#pragma once
// Cases that run unchanged on Firebird and on PostgreSQL (the test programs
// instantiate them for their database).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/Schema.h"
#include "platform/db/SqlFiltros.h"

namespace pl::teste {

class CasosBanco : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    con_ = &db_->Abrir();
    for (int i = 1; i <= 12; ++i)
      ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:C, :N)",
                        VarArrayOf({i, "Empresa " + std::to_string(i)}));
    ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (1, 2)");
    ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (1, 3)");
  }
  void TearDown() override {
    outra_.reset();
    FecharConexao();
    db_.reset();
  }
  bool Pg() const { return GetParam() == TTipoCon::PostgreSQL; }
  // Rows of CLCFOLHA as another session sees them (what is committed).
  std::int64_t VistoPorOutra() {
    if (!outra_) outra_ = std::make_unique<TnDMConexao>(db_->Config());
    return ExecutarSQL("SELECT COUNT(*) FROM CLCFOLHA", Variant(), true, false, -1, {}, outra_.get())
        ->Fields(0)
        ->AsLargeInt();
  }
  std::int64_t Linhas() { return nDMSQLDataSet().PegarQtdRegistro("CLCFOLHA", "*", ""); }
  static void Inserir(int id, int contrato = 1) {
    ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:ID, 1, :F)",
                      VarArrayOf({id, contrato}));
  }

  std::unique_ptr<TBancoTeste> db_;
  TnDMConexao* con_ = nullptr;
  std::unique_ptr<TnDMConexao> outra_;
};

// Every escape form gives the same value on both databases.
TEST_P(CasosBanco, EscapesGiveTheSameResults) {
  struct Caso {
    const char* expressao;
    Variant esperado;
  } casos[] = {
      {"{TIMESTAMPADD(MONTH, 1, DATE '2024-01-31')}", Variant::FromDate(EncodeDate(2024, 2, 29))},
      {"{TIMESTAMPADD(SQL_TSI_YEAR, -1, DATE '2024-02-29')}", Variant::FromDate(EncodeDate(2023, 2, 28))},
      {"{TIMESTAMPADD(DAY, CODIGOEMPRESA * 2, DATE '2024-12-31')}", Variant::FromDate(EncodeDate(2025, 1, 2))},
      {"{TIMESTAMPADD(HOUR, 3, TIMESTAMP '2024-01-31 22:30:00')}",
       Variant::FromDate(EncodeDate(2024, 2, 1) + EncodeTime(1, 30, 0))},
      {"{TIMESTAMPDIFF(YEAR, DATE '2000-12-31', DATE '2001-01-01')}", Variant(1LL)},
      {"{TIMESTAMPDIFF(MONTH, DATE '2024-03-31', DATE '2024-01-01')}", Variant(-2LL)},
      {"{TIMESTAMPDIFF(DAY, TIMESTAMP '2024-01-01 23:00:00', TIMESTAMP '2024-01-02 01:00:00')}", Variant(1LL)},
      {"{TIMESTAMPDIFF(WEEK, DATE '2024-01-14', DATE '2024-01-01')}", Variant(-1LL)},
      {"{TIMESTAMPDIFF(HOUR, TIMESTAMP '2024-01-01 01:59:00', TIMESTAMP '2024-01-01 02:01:00')}", Variant(1LL)},
      {"{EXTRACT(DAY, DATE '2024-02-29')}", Variant(29)},
      {"{EXTRACT(WEEKDAY, DATE '2024-01-07')}", Variant(0)},
      {"{EXTRACT(YEARDAY, DATE '2024-01-01')}", Variant(0)},
      {"{YEAR(DATE '2024-02-29')} * 100 + {MONTH(DATE '2024-02-29')}", Variant(202402)},
      {"{SUBSTRING(NOMEEMPRESA, 9, 1)}", Variant("1")},
      {"{IFNULL(CAST(NULL AS VARCHAR(5)), 'vazio')}", Variant("vazio")},
      {"{CONCAT(NOMEEMPRESA, '-', 'x')}", Variant("Empresa 1-x")},
      {"{REPLACE(NOMEEMPRESA, 'Empresa', 'E')}", Variant("E 1")},
      {"{LEFT(NOMEEMPRESA, 3)}", Variant("Emp")},
      {"{TIMESTAMPDIFF(DAY, {CURDATE()}, CAST({CURRENT_TIMESTAMP()} AS DATE))}", Variant(0LL)},
      // nested
      {"{IFNULL({SUBSTRING({CONCAT(NOMEEMPRESA, 'zz')}, 10, 2)}, '?')}", Variant("zz")},
      {"{TIMESTAMPDIFF(DAY, DATE '2024-01-01', {TIMESTAMPADD(MONTH, {EXTRACT(MONTH, DATE '2024-03-05')}, "
       "DATE '2024-01-01')})}",
       Variant(91LL)},
      // {LIMIT(1)} in a subquery and at the top
      {"(SELECT {LIMIT(1)} G.CODIGOEMPRESAPROC FROM GRUPOEMPRESA G ORDER BY G.CODIGOEMPRESAPROC DESC)", Variant(3)},
  };
  for (const auto& c : casos) {
    auto ds = ExecutarSQL(std::string("SELECT ") + c.expressao + " AS R FROM EMPRESA WHERE CODIGOEMPRESA = 1");
    ASSERT_EQ(ds->RecordCount(), 1) << c.expressao;
    Variant r = ds->FieldByName("R")->AsVariant();
    EXPECT_EQ(CompareVariant(r, c.esperado), 0) << c.expressao << " deu " << VarToStr(r);
  }
  auto top = ExecutarSQL("SELECT {LIMIT(2)} CODIGOEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA > :C ORDER BY CODIGOEMPRESA",
                         Variant(4));
  ASSERT_EQ(top->RecordCount(), 2);
  EXPECT_EQ(top->FieldByName("CODIGOEMPRESA")->AsInteger(), 5);
}

// A statement kept prepared and run again with a null where it had a value
// compares with null (no row), not with the value bound before: also for a
// column that cannot be null, whose parameter the database describes as
// not nullable.
TEST_P(CasosBanco, NuloDepoisDeValorNoMesmoTexto) {
  const std::string sql = "SELECT COUNT(*) FROM EMPRESA WHERE CODIGOEMPRESA >= :C";
  for (int volta = 0; volta < 2; ++volta) {
    EXPECT_EQ(ExecutarSQL(sql, Variant(11))->Fields(0)->AsInteger(), 2);
    EXPECT_EQ(ExecutarSQL(sql, VarArrayOf({Variant()}))->Fields(0)->AsInteger(), 0);
  }
  ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, DATADEM) VALUES (1, 1, 1, :D)",
                    Variant(Variant::FromDate(EncodeDate(2024, 5, 1))));
  const std::string porData = "SELECT COUNT(*) FROM CLCFOLHA WHERE DATADEM <= :D";
  EXPECT_EQ(ExecutarSQL(porData, Variant(Variant::FromDate(EncodeDate(2024, 6, 1))))->Fields(0)->AsInteger(), 1);
  EXPECT_EQ(ExecutarSQL(porData, Variant(Variant::FromDate(0)))->Fields(0)->AsInteger(), 0);
  const std::string altera = "UPDATE EMPRESA SET NOMEEMPRESA = 'x' WHERE CODIGOEMPRESA = :C";
  EXPECT_EQ(ExecutarSQLDireto(altera, Variant(3)), 1);
  EXPECT_EQ(ExecutarSQLDireto(altera, VarArrayOf({Variant()})), 0);
}

TEST_P(CasosBanco, ParametersAndLiterals) {
  // :P twice takes one value; names ignore case; "::DATE" is left to PostgreSQL
  auto ds = ExecutarSQL(std::string("SELECT CAST(:P AS INTEGER) + CAST(:p AS INTEGER) AS DOBRO, CAST(:Q AS VARCHAR(10)) "
                                    "AS TEXTO, ") +
                            (Pg() ? "CAST(:D AS VARCHAR(10))::DATE" : "CAST(:D AS DATE)") +
                            " AS DATA FROM EMPRESA WHERE CODIGOEMPRESA = 1",
                        VarArrayOf({21, "x", "2024-02-29"}));
  EXPECT_EQ(ds->FieldByName("DOBRO")->AsInteger(), 42);
  EXPECT_EQ(ds->FieldByName("TEXTO")->AsString(), "x");
  EXPECT_EQ(ds->FieldByName("DATA")->AsDateTime(), EncodeDate(2024, 2, 29));
  EXPECT_THROW(ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :A OR CODIGOEMPRESA = :B",
                           Variant(1)),
               Exception);

  // "O'Brien" by parameter and by literal; the zero date is stored as NULL
  TParams params;
  params.Add("NOME").SetAsString("O'Brien");
  params.Add("CODIGO").SetAsInteger(1);
  ExecutarSQLDireto("UPDATE EMPRESA SET NOMEEMPRESA = :NOME WHERE CODIGOEMPRESA = :CODIGO", params);
  ExecutarSQLDireto("UPDATE EMPRESA SET NOMEEMPRESA = " + ValorParaSQL(Variant("D'Ávila")) + " WHERE CODIGOEMPRESA = 2");
  EXPECT_EQ(VarToStr(nDMSQLDataSet().PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1")), "O'Brien");
  EXPECT_EQ(VarToStr(nDMSQLDataSet().PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 2")), "D'Ávila");
  ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, DATADEM, DATALIMPGTO) VALUES (1, 1, 1, " +
                    ValorParaSQL(Variant::FromDate(0), 9) + ", :D)",
                    Variant(Variant::FromDate(0)));
  auto linha = ExecutarSQL("SELECT DATADEM, DATALIMPGTO FROM CLCFOLHA");
  EXPECT_TRUE(linha->FieldByName("DATADEM")->IsNull());
  EXPECT_TRUE(linha->FieldByName("DATALIMPGTO")->IsNull());

  // result types: NUMERIC of scale 0 integer, other scales double; names upper case
  auto tipos = ExecutarSQL(
      "SELECT CAST(12.345 AS NUMERIC(18,2)) AS valor, CAST(7 AS NUMERIC(9,0)) AS inteiro, COUNT(*) AS qtd "
      "FROM EMPRESA");
  EXPECT_EQ(tipos->FieldByName("VALOR")->DataType(), ftFloat);
  EXPECT_DOUBLE_EQ(tipos->FieldByName("VALOR")->AsFloat(), 12.35);
  EXPECT_EQ(tipos->FieldByName("INTEIRO")->DataType(), ftInteger);
  EXPECT_EQ(tipos->FieldByName("QTD")->DataType(), ftLargeint);
  EXPECT_EQ(tipos->FieldByName("QTD")->AsInteger(), 12);
  EXPECT_EQ(tipos->Fields(0)->FieldName(), "VALOR");
}

// Parameter lists given by name: each value goes to its own name whatever
// the list's order, call after call of the same text with lists in other
// orders, with more items than the text asks and names in other cases; a
// missing name is told.
TEST_P(CasosBanco, ParameterListsByNameInAnyOrder) {
  const std::string texto =
      "SELECT CAST(:A AS INTEGER) * 100 + CAST(:B AS INTEGER) * 10 + CAST(:C AS INTEGER) AS N FROM EMPRESA "
      "WHERE CODIGOEMPRESA = 1";
  struct TCaso {
    std::vector<std::pair<const char*, int>> itens;
    int esperado;
  };
  const TCaso casos[] = {
      {{{"A", 1}, {"B", 2}, {"C", 3}}, 123},
      {{{"C", 3}, {"A", 1}, {"B", 2}}, 123},
      {{{"c", 7}, {"X", 9}, {"b", 8}, {"a", 6}}, 687},
      {{{"A", 1}, {"B", 2}, {"C", 3}}, 123},
      {{{"B", 5}, {"C", 4}, {"A", 2}}, 254},
  };
  for (const TCaso& caso : casos) {
    TParams params;
    for (const auto& [nome, valor] : caso.itens) params.Add(nome).SetAsInteger(valor);
    EXPECT_EQ(ExecutarSQL(texto, params)->FieldByName("N")->AsInteger(), caso.esperado) << caso.esperado;
    std::vector<const TParams*> linhas{&params};
    TTransacao t;
    ExecutarSQLLote("UPDATE EMPRESA SET NOMEEMPRESA = CAST(CAST(:A AS INTEGER) * 100 + CAST(:B AS INTEGER) * 10 + "
                    "CAST(:C AS INTEGER) AS VARCHAR(10)) WHERE CODIGOEMPRESA = 1",
                    linhas);
    t.Commit();
    EXPECT_EQ(VarToStr(nDMSQLDataSet().PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1")),
              std::to_string(caso.esperado));
  }
  TParams semB;
  semB.Add("C").SetAsInteger(1);
  semB.Add("A").SetAsInteger(1);
  try {
    ExecutarSQL(texto, semB);
    ADD_FAILURE() << "parâmetro ausente aceito";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Parâmetro :B não informado");
  }
}

// A statement naming its run's number by literal reads that run's rows, in a
// query, an update and a batch, run after run.
TEST_P(CasosBanco, RunNumberByLiteralReadsItsOwnRun) {
  for (int id : {1, 2, 3})
    for (int f = 1; f <= id; ++f) Inserir(id, 10 * id + f);
  auto contratos = [](int id) {
    std::string r;
    auto ds = ExecutarSQL("SELECT T.CODIGOFUNCCONTR FROM CLCFOLHA T WHERE T.IDCALCULO = " + std::to_string(id) +
                              " AND T.CODIGOFUNCCONTR > :F ORDER BY 1",
                          Variant(11));
    for (ds->First(); !ds->Eof(); ds->Next()) r += std::to_string(ds->Fields(0)->AsInteger()) + ";";
    return r;
  };
  EXPECT_EQ(contratos(1), "");
  EXPECT_EQ(contratos(2), "21;22;");
  EXPECT_EQ(contratos(3), "31;32;33;");
  EXPECT_EQ(ExecutarSQLDireto("UPDATE CLCFOLHA SET CODIGOEMPRESA = :E WHERE IDCALCULO = 3", Variant(2)), 3);
  EXPECT_EQ(ExecutarSQLLote("UPDATE CLCFOLHA SET CODIGOEMPRESA = :E WHERE IDCALCULO = 2 AND CODIGOFUNCCONTR = :F",
                            {{Variant(4), Variant(21)}, {Variant(5), Variant(22)}}),
            2);
  auto ds = ExecutarSQL("SELECT IDCALCULO, SUM(CODIGOEMPRESA) AS S FROM CLCFOLHA GROUP BY IDCALCULO ORDER BY 1");
  std::string somas;
  for (ds->First(); !ds->Eof(); ds->Next()) somas += std::to_string(ds->FieldByName("S")->AsInteger()) + ";";
  EXPECT_EQ(somas, "1;9;6;");
  EXPECT_EQ(ExecutarSQLDireto("DELETE FROM CLCFOLHA WHERE IDCALCULO = -3 OR IDCALCULO = 3"), 3);
  EXPECT_EQ(Linhas(), 3);
  EXPECT_EQ(ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) SELECT 4 AS IDCALCULO, "
                              "CODIGOEMPRESA, CODIGOFUNCCONTR + 20 FROM CLCFOLHA WHERE IDCALCULO = 2"),
            2);
  EXPECT_EQ(ExecutarSQL("SELECT SUM(CODIGOFUNCCONTR) FROM CLCFOLHA WHERE IDCALCULO = 4")->Fields(0)->AsInteger(), 83);
  EXPECT_EQ(ExecutarSQLDireto("DELETE FROM CLCFOLHA WHERE IDCALCULO IN (4, -4, 1)"), 3);
  EXPECT_EQ(Linhas(), 2);
}

// A statement naming a company and a contract by literal reads that
// contract's rows, contract after contract, in a query, an update and a
// delete, whichever value comes first.
TEST_P(CasosBanco, CompanyAndContractByLiteralReadTheirOwnRows) {
  for (int f : {1, 2, 3}) Inserir(1, f);
  ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (1, 2, 2)");
  auto empresas = [](int empresa, int contrato) {
    std::string r;
    auto ds = ExecutarSQL("SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR FROM CLCFOLHA T WHERE (T.CODIGOEMPRESA = " +
                          std::to_string(empresa) + ") AND T.CODIGOFUNCCONTR = " + std::to_string(contrato));
    for (ds->First(); !ds->Eof(); ds->Next())
      r += std::to_string(ds->Fields(0)->AsInteger()) + "/" + std::to_string(ds->Fields(1)->AsInteger()) + ";";
    return r;
  };
  EXPECT_EQ(empresas(2, 2), "2/2;");
  EXPECT_EQ(empresas(1, 2), "1/2;");
  EXPECT_EQ(empresas(1, 3), "1/3;");
  EXPECT_EQ(empresas(2, 3), "");
  EXPECT_EQ(ExecutarSQLDireto("UPDATE CLCFOLHA SET CODIGOFUNCCONTR = 7 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3"),
            1);
  EXPECT_EQ(ExecutarSQLDireto("UPDATE CLCFOLHA SET CODIGOFUNCCONTR = 8 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 2"),
            1);
  EXPECT_EQ(empresas(1, 7), "1/7;");
  EXPECT_EQ(empresas(2, 8), "2/8;");
  EXPECT_EQ(ExecutarSQLDireto("DELETE FROM CLCFOLHA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), 1);
  EXPECT_EQ(ExecutarSQLDireto("DELETE FROM CLCFOLHA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), 0);
  EXPECT_EQ(Linhas(), 3);
}

TEST_P(CasosBanco, SelectionsAndGroups) {
  auto codigos = [](std::string_view selecao) {
    auto ds = CriarListaEmpresa(selecao);
    std::vector<int> r;
    for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->FieldByName("CODIGOEMPRESA")->AsInteger());
    return r;
  };
  EXPECT_EQ(codigos("1..3;7;10.."), (std::vector<int>{1, 2, 3, 7, 10, 11, 12}));
  EXPECT_EQ(codigos("4-5,9"), (std::vector<int>{4, 5, 9}));
  EXPECT_THROW(codigos("1;DROP"), Exception);
  EXPECT_EQ(nDMSQLDataSet().PegarQtdRegistro("EMPRESA", "*", ""), 12);  // nothing was run

  EXPECT_EQ(EmpresasGrupoCalculo(0, " 1..2 "), "1..2");
  EXPECT_EQ(EmpresasGrupoCalculo(1, ""), "2;3");
  EXPECT_EQ(EmpresasGrupoCalculo(1, "7"), "2;3;7");
  // In place of the typed list: the group alone, the typed text not read.
  EXPECT_EQ(EmpresasGrupoCalculo(1, "7", true, TnGrupoEmpresas::Substituir), "2;3");
  EXPECT_EQ(EmpresasGrupoCalculo(1, "x", true, TnGrupoEmpresas::Substituir), "2;3");
  EXPECT_EQ(EmpresasGrupoCalculo(9, "7", true, TnGrupoEmpresas::Substituir), "-1");
  EXPECT_EQ(EmpresasGrupoCalculo(0, " 7 ", true, TnGrupoEmpresas::Substituir), "7");
  EXPECT_EQ(EmpresasGrupoCalculo(9, ""), "-1");
  EXPECT_TRUE(codigos(EmpresasGrupoCalculo(9, "")).empty());
  EXPECT_THROW(EmpresasGrupoCalculo(1, "x"), Exception);
}

TEST_P(CasosBanco, NestedTransactionsCommitOnce) {
  con_->StartTransaction(1, true, false);
  con_->StartTransaction(1, true, false);
  Inserir(1);
  con_->Commit(1);
  EXPECT_TRUE(con_->InTransaction(1));
  EXPECT_EQ(VistoPorOutra(), 0);
  // a read-only start inside joins the write transaction
  con_->StartTransactionRO();
  Inserir(2);
  con_->CommitRO();
  EXPECT_TRUE(con_->EmTransacao());
  EXPECT_EQ(VistoPorOutra(), 0);
  con_->Commit(1);
  EXPECT_FALSE(con_->EmTransacao());
  EXPECT_EQ(VistoPorOutra(), 2);

  // the forced commit commits and leaves the nest open
  con_->StartTransaction(1, true, false);
  Inserir(3);
  EXPECT_FALSE(con_->ForceCommitStartTransactionTempo(1, 3600 * 1000));
  EXPECT_TRUE(con_->ForceCommitStartTransactionTempo(1, 0));
  EXPECT_EQ(VistoPorOutra(), 3);
  EXPECT_TRUE(con_->EmTransacao());
  EXPECT_EQ(con_->NivelTransacao(1), 1);
  Inserir(4);
  con_->RollBack(1);
  EXPECT_EQ(Linhas(), 3);
}

// A screen or calculation run inside a caller's transaction: its forced
// commit and its own commit store nothing until the caller commits, and the
// caller's rollback undoes its work with the caller's. A failed statement
// under a save point, inside the nest, leaves the rest of the transaction
// usable on both databases.
TEST_P(CasosBanco, ForcedCommitInsideACallersTransactionIsTheCallers) {
  for (const bool confirmarExterna : {true, false}) {
    SCOPED_TRACE(confirmarExterna ? "externa confirmada" : "externa desfeita");
    const int base = confirmarExterna ? 0 : 10;
    const std::int64_t antes = VistoPorOutra();
    TTransacao externa;
    Inserir(base + 1);  // the caller's half-done work
    {
      TTransacao interna;
      Inserir(base + 2);
      EXPECT_FALSE(con_->ForceCommitStartTransactionTempo(1, 0));
      EXPECT_EQ(VistoPorOutra(), antes);
      {
        TSavePoint sp;
        EXPECT_THROW(Inserir(base + 2), EDatabaseError);  // reported; the walk goes on
      }
      Inserir(base + 3);
      interna.Commit();
    }
    EXPECT_TRUE(con_->InTransaction(1));
    EXPECT_EQ(VistoPorOutra(), antes);
    // A read-only start of a caller is a caller too.
    con_->StartTransactionRO();
    EXPECT_FALSE(con_->ForceCommitStartTransactionTempo(1, 0));
    con_->CommitRO();
    EXPECT_EQ(VistoPorOutra(), antes);
    if (confirmarExterna) externa.Commit();
  }
  // The committed pass is stored whole; the undone one left nothing.
  EXPECT_EQ(VistoPorOutra(), 3);
  EXPECT_EQ(Linhas(), 3);
  TTransacao unica;
  Inserir(7);
  EXPECT_TRUE(con_->ForceCommitStartTransactionTempo(1, 0));  // the outermost level commits
  EXPECT_EQ(VistoPorOutra(), 4);
}

// Save points one after another, as a walk over employees opens them: a
// released one keeps its rows, one undone after a release drops only its
// own, an outer one undone drops the released ones inside it, and a commit
// right after a release keeps everything.
// Abandoning a read-only level: the outermost ends the transaction; inside
// a write transaction the write goes on and commits.
TEST_P(CasosBanco, ReadOnlyAbandonadoNaoDesfazEscrita) {
  {
    TTransacaoRO ro(con_);
    EXPECT_TRUE(con_->EmTransacao());
  }
  EXPECT_FALSE(con_->EmTransacao());
  con_->RollBackRO();  // nothing open: nothing happens
  con_->StartTransaction(1, true, false);
  Inserir(1);
  {
    TTransacaoRO ro(con_);
    Inserir(2);
  }
  EXPECT_TRUE(con_->InTransaction(1));
  con_->Commit(1);
  EXPECT_EQ(VistoPorOutra(), 2);
  TTransacaoRO ro(con_);
  ro.Commit();
  EXPECT_FALSE(con_->EmTransacao());
}

TEST_P(CasosBanco, SavePointsOneAfterAnother) {
  con_->StartTransaction(1, true, false);
  {
    TSavePoint a;
    Inserir(1);
    a.Liberar();
  }
  {
    TSavePoint b;
    Inserir(2);
    b.Liberar();
  }
  {
    TSavePoint c;
    Inserir(3);
    c.Desfazer();
  }
  {
    TSavePoint externo;
    {
      TSavePoint d;
      Inserir(4);
      d.Liberar();
    }
    externo.Desfazer();
  }
  EXPECT_EQ(Linhas(), 2);
  {
    TSavePoint e;
    Inserir(5);
    e.Liberar();
  }
  con_->Commit(1);
  EXPECT_EQ(VistoPorOutra(), 3);
  // The next transaction starts clean.
  con_->StartTransaction(1, true, false);
  {
    TSavePoint f;
    Inserir(6);
    f.Liberar();
  }
  con_->RollBack(1);
  EXPECT_EQ(VistoPorOutra(), 3);
  EXPECT_EQ(Linhas(), 3);
}

// What waits for the commit (a file to publish once its number is stored):
// it runs after the outermost real commit, in order, seeing the work
// committed; a rollback of the transaction, or of a save point opened
// before it, destroys it unrun; without a transaction it runs at once.
TEST_P(CasosBanco, ActionsAfterTheOutermostCommit) {
  std::vector<std::string> feitas;
  std::vector<std::int64_t> vistas;
  auto acao = [&](std::string nome) {
    return [&, nome] {
      feitas.push_back(nome);
      vistas.push_back(VistoPorOutra());
    };
  };
  // A callable that owns something (a temporary file): destroyed unrun.
  auto dono = std::make_shared<int>(0);
  std::weak_ptr<int> vivo = dono;

  con_->AposCommit(acao("fora"));
  EXPECT_EQ(feitas, std::vector<std::string>{"fora"});
  feitas.clear();
  vistas.clear();

  for (const bool confirmar : {false, true}) {
    SCOPED_TRACE(confirmar ? "externa confirmada" : "externa desfeita");
    const int base = confirmar ? 10 : 0;
    TTransacao externa;
    {
      TTransacao interna;
      Inserir(base + 1);
      con_->AposCommit(acao("a"));
      interna.Commit();  // a nested commit: not the real one
    }
    {
      TSavePoint sp;
      Inserir(base + 2);
      con_->AposCommit([d = std::move(dono), &feitas] { feitas.push_back("desfeita"); });
      sp.Desfazer();
    }
    EXPECT_TRUE(vivo.expired());
    {
      TSavePoint sp;
      con_->AposCommit(acao("b"));
      sp.Liberar();
    }
    EXPECT_TRUE(feitas.empty());
    if (confirmar) externa.Commit();
  }
  // The undone pass ran nothing; the committed one ran both after its commit.
  EXPECT_EQ(feitas, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(vistas, (std::vector<std::int64_t>{1, 1}));
  feitas.clear();

  // A forced commit is a real one; a failing statement undoes what waited.
  con_->StartTransaction(1, true, false);
  con_->AposCommit(acao("forcada"));
  EXPECT_TRUE(con_->ForceCommitStartTransactionTempo(1, 0));
  EXPECT_EQ(feitas, std::vector<std::string>{"forcada"});
  con_->AposCommit(acao("perdida"));
  EXPECT_THROW(Inserir(11), EDatabaseError);  // the committed row's key
  EXPECT_FALSE(con_->EmTransacao());
  con_->AposCommit(acao("depois de desfeita"));  // its transaction is gone
  con_->RollBack(1);
  EXPECT_EQ(feitas, std::vector<std::string>{"forcada"});
  feitas.clear();

  // An action that raises: the commit stays done, the others run, and the
  // first error reaches the caller.
  {
    TTransacao t;
    Inserir(20);
    con_->AposCommit([] { throw Exception("primeira"); });
    con_->AposCommit(acao("depois"));
    con_->AposCommit([] { throw Exception("segunda"); });
    try {
      t.Commit();
      FAIL() << "o erro da ação não chegou";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "primeira");
    }
  }
  EXPECT_EQ(feitas, std::vector<std::string>{"depois"});
  EXPECT_FALSE(con_->EmTransacao());
  EXPECT_EQ(VistoPorOutra(), 2);
}

TEST_P(CasosBanco, RollbackDropsTheWholeNest) {
  con_->StartTransaction(1, true, false);
  Inserir(1);
  con_->StartTransaction(1, true, false);
  Inserir(2);
  con_->RollBack(1);  // inner rollback
  EXPECT_FALSE(con_->EmTransacao());
  EXPECT_THROW(con_->Commit(1), ETransacaoDesfeita);  // the outer commit is told
  EXPECT_EQ(Linhas(), 0);
  // the scope object rolls back unless committed
  {
    TTransacao t;
    Inserir(3);
  }
  EXPECT_EQ(Linhas(), 0);
  {
    TTransacao t;
    Inserir(4);
    t.Commit();
  }
  EXPECT_EQ(VistoPorOutra(), 1);
}

TEST_P(CasosBanco, FailingStatementLeavesNothingBehind) {
  con_->StartTransaction(1, true, false);
  Inserir(1);
  try {
    Inserir(1);  // same key
    FAIL() << "chave duplicada aceita";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(ErroBanco(e), neKeyViolation) << e.what();
  }
  EXPECT_FALSE(con_->EmTransacao());
  EXPECT_THROW(Inserir(2), ETransacaoDesfeita);  // until the caller rolls back
  con_->RollBack(1);
  EXPECT_EQ(Linhas(), 0);

  try {
    ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (1, 999)");
    FAIL() << "chave estrangeira aceita";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(ErroBanco(e), neFKViolation) << e.what();
  }
  EXPECT_EQ(ErroBanco(Exception("outro")), neDesconhecido);

  // inside a save point a failure undoes only what followed it
  con_->StartTransaction(1, true, false);
  Inserir(5);
  {
    TSavePoint sp;
    EXPECT_THROW(Inserir(5), EDatabaseError);
  }
  Inserir(6);
  con_->Commit(1);
  EXPECT_EQ(VistoPorOutra(), 2);
}

struct TMapEmpresa : TFieldMap {
  MapField CodigoEmpresa{this, "CodigoEmpresa"}, NomeEmpresa{this, "NomeEmpresa"};
};

TEST_P(CasosBanco, RefreshKeepsFieldsMapsAndIndex) {
  auto ds = ExecutarSQL("SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA FROM EMPRESA E WHERE E.CODIGOEMPRESA >= :C "
                        "ORDER BY E.CODIGOEMPRESA",
                        Variant(10));
  EXPECT_EQ(ds->GetIndexFieldNames(), "CODIGOEMPRESA");
  EXPECT_EQ(ds->RecordCount(), 3);
  TField* nome = ds->FieldByName("NOMEEMPRESA");
  TMapEmpresa& mapa = ds->Map<TMapEmpresa>();
  EXPECT_EQ(mapa.NomeEmpresa.Field(), nome);
  ds->Last();
  RefreshSQL(*ds, Variant(5));
  EXPECT_EQ(ds->FieldByName("NOMEEMPRESA"), nome);
  EXPECT_EQ(&ds->Map<TMapEmpresa>(), &mapa);
  EXPECT_EQ(mapa.NomeEmpresa.Field(), nome);
  EXPECT_EQ(ds->GetIndexFieldNames(), "CODIGOEMPRESA");
  EXPECT_EQ(ds->RecordCount(), 8);
  EXPECT_EQ(mapa.CodigoEmpresa->AsInteger(), 5);  // first row again
  ExecutarSQLDireto("DELETE FROM GRUPOEMPRESA");
  ExecutarSQLDireto("DELETE FROM EMPRESA WHERE CODIGOEMPRESA > 6");
  RefreshSQL(*ds);  // the same values again
  EXPECT_EQ(ds->RecordCount(), 2);
  EXPECT_TRUE(ds->FindKey({6}));
  DestruirSQL(ds);
  EXPECT_EQ(ds, nullptr);
  DestruirSQL(ds);

  // CarregarSQL opens once and refreshes after; a statement without rows
  // run through ExecutarSQL gives a closed dataset
  TnUtilSQL util;
  std::unique_ptr<TnClientDataSet> cursor;
  util.CarregarSQL(cursor, "SELECT CODIGOEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA <= :C ORDER BY 1", Variant(5));
  TnClientDataSet* primeiro = cursor.get();
  util.CarregarSQL(cursor, "SELECT CODIGOEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA <= :C ORDER BY 1", Variant(6));
  EXPECT_EQ(cursor.get(), primeiro);
  EXPECT_EQ(cursor->RecordCount(), 6);
  auto semLinhas = ExecutarSQL("UPDATE EMPRESA SET NOMEEMPRESA = 'x' WHERE CODIGOEMPRESA = 5");
  EXPECT_FALSE(semLinhas->Active());
  EXPECT_EQ(VarToStr(nDMSQLDataSet().PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 5")), "x");
}

TEST_P(CasosBanco, SingleValueQuestionsAndSequences) {
  auto& q = nDMSQLDataSet();
  Variant v = q.PegarValorCampo("EMPRESA E JOIN GRUPOEMPRESA G ON G.CODIGOEMPRESAPROC = E.CODIGOEMPRESA",
                                "E.CODIGOEMPRESA, E.NOMEEMPRESA", "G.CODIGOGRUPOPROC = 1 ORDER BY 1");
  ASSERT_TRUE(v.IsArray());
  EXPECT_EQ(v[0].AsInteger(), 2);
  EXPECT_EQ(v[1].AsString(), "Empresa 2");
  EXPECT_TRUE(q.PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 99").IsNull());
  EXPECT_TRUE(q.PegarValorCampo("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", "CODIGOEMPRESA = 99").IsNull());
  EXPECT_TRUE(q.PegarTemRegistro("EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = 12"));
  EXPECT_FALSE(q.PegarTemRegistro("EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = 13"));
  EXPECT_EQ(q.PegarProximoCodigo("EMPRESA", "CODIGOEMPRESA", ""), 13);
  EXPECT_EQ(q.PegarProximoCodigo("EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA > 50"), 1);
  ExecutarSQLDireto("DELETE FROM GRUPOEMPRESA");
  ExecutarSQLDireto("DELETE FROM EMPRESA WHERE CODIGOEMPRESA = 4");
  EXPECT_EQ(q.PegarCodigoVago("EMPRESA", "CODIGOEMPRESA", ""), 4);
  ExecutarSQLDireto("DELETE FROM EMPRESA WHERE CODIGOEMPRESA = 1");
  EXPECT_EQ(q.PegarCodigoVago("EMPRESA", "CODIGOEMPRESA", ""), 1);
  // From a start, under an upper bound (bound + 1 when none is free)
  EXPECT_EQ(q.PegarCodigoVago("EMPRESA", "CODIGOEMPRESA", "", 0, 2, -1), 4);
  EXPECT_EQ(q.PegarCodigoVago("EMPRESA", "CODIGOEMPRESA", "", 0, 0, -1), 1);
  EXPECT_EQ(q.PegarCodigoVago("EMPRESA", "CODIGOEMPRESA", "", 0, 13, -1), 13);
  EXPECT_EQ(q.PegarCodigoVago("EMPRESA", "CODIGOEMPRESA", "", 12, 12, -1), 13);
  EXPECT_EQ(q.PegarCodigoVago("EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA <> 12", 12, 12, -1), 12);
  EXPECT_EQ(q.UpDateValorCampo("EMPRESA", "NOMEEMPRESA", Variant("'; x"), "CODIGOEMPRESA <= 3"), 2);
  EXPECT_EQ(VarToStr(q.PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 3")), "'; x");

  std::int64_t a = PegarProximaSequence("GEN_IDCLCFOLHA");
  std::int64_t b = PegarProximaSequence("GEN_IDCLCFOLHA", 5);
  EXPECT_EQ(b, a + 5);
  ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (" +
                    GetGenCommand("GEN_IDCLCFOLHA") + ", 1, 1)");
  EXPECT_EQ(VarToInt64Def(q.PegarValorCampo("CLCFOLHA", "IDCALCULO", ""), 0), b + 1);
  EXPECT_THROW(PegarProximaSequence("GEN_X; DROP TABLE EMPRESA"), Exception);
}

TEST_P(CasosBanco, CreationRefusesAnExistingDatabaseAndStaleSchema) {
  try {
    CriarBancoDeDados(db_->Config());
    FAIL() << "banco existente recriado";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("já existe"), std::string::npos) << e.what();
  }
  EXPECT_EQ(nDMSQLDataSet().PegarQtdRegistro("EMPRESA", "*", ""), 12);

  ExecutarSQLDireto("UPDATE SCHEMAVERSAO SET HASH = 'antigo', VERSAO = NULL");
  try {
    TnDMConexao outra(db_->Config());
    FAIL() << "esquema antigo aceito";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("outra versão"), std::string::npos) << e.what();
  }
}

TEST_P(CasosBanco, BlocksKeepTheirOwnVariables) {
  const char* bloco = Pg() ? "DO $$ DECLARE I INTEGER := 1; BEGIN WHILE I <= 3 LOOP "
                             "INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (7, 1, I); "
                             "I := I + 1; END LOOP; END $$"
                           : "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= 3) DO BEGIN "
                             "INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (7, 1, :I); "
                             "I = :I + 1; END END";
  con_->StartTransaction(1, true, false);
  ExecutarSQLDireto(bloco);
  EXPECT_EQ(VistoPorOutra(), 0);
  con_->Commit(1);
  EXPECT_EQ(VistoPorOutra(), 3);
}

TEST_P(CasosBanco, LongTextRoundTrip) {
  ExecutarSQLDireto(Pg() ? "CREATE TABLE TEXTOLONGO (ID INTEGER NOT NULL PRIMARY KEY, TEXTO TEXT)"
                         : "CREATE TABLE TEXTOLONGO (ID INTEGER NOT NULL PRIMARY KEY, TEXTO BLOB SUB_TYPE TEXT)");
  std::string texto;
  for (int i = 0; i < 2000; ++i) texto += "ação " + std::to_string(i) + "; ";
  for (int id : {1, 2}) ExecutarSQLDireto("INSERT INTO TEXTOLONGO (ID, TEXTO) VALUES (:ID, :T)", VarArrayOf({id, texto}));
  auto ds = ExecutarSQL("SELECT ID, TEXTO FROM TEXTOLONGO ORDER BY ID");
  EXPECT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(ds->FieldByName("TEXTO")->DataType(), ftMemo);
  EXPECT_EQ(ds->FieldByName("TEXTO")->AsString(), texto);
}

// Times and timestamps keep their milliseconds both ways: written by a
// parameter (a plain insert, and one with a text blob, which Firebird runs
// through another road), read back, and found again by a parameter that
// carries them; a literal's fraction is read as the database stored it.
TEST_P(CasosBanco, StampsKeepTheirMilliseconds) {
  ExecutarSQLDireto(
      std::string("CREATE TABLE CARIMBO (ID INTEGER NOT NULL PRIMARY KEY, DH TIMESTAMP, H TIME, T ") +
      (Pg() ? "TEXT)" : "BLOB SUB_TYPE TEXT)"));
  const TDateTime dia = EncodeDate(2025, 6, 30);
  // In order: each is later than those before it.
  const TDateTime horas[] = {EncodeTime(0, 0, 1, 1), EncodeTime(10, 0, 0, 123), EncodeTime(12, 30, 0, 0),
                             EncodeTime(23, 59, 59, 999)};
  auto texto = [](const Variant& v) { return FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", v.AsDateTime()); };
  int id = 0;
  for (const TDateTime h : horas) {
    const Variant dh = Variant::FromDate(dia + h), so = Variant::FromDate(h);
    ExecutarSQLDireto("INSERT INTO CARIMBO (ID, DH, H) VALUES (:ID, :DH, :H)", VarArrayOf({++id, dh, so}));
    ExecutarSQLDireto("INSERT INTO CARIMBO (ID, DH, H, T) VALUES (:ID, :DH, :H, :T)",
                      VarArrayOf({++id, dh, so, "x"}));
    auto ds = ExecutarSQL("SELECT ID, DH, H FROM CARIMBO WHERE DH = :DH AND H = :H ORDER BY ID",
                          VarArrayOf({dh, so}));
    ASSERT_EQ(ds->RecordCount(), 2) << texto(dh);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      SCOPED_TRACE(ds->Fields(0)->AsInteger());
      EXPECT_EQ(texto(ds->Fields(1)->AsVariant()), texto(dh));
      EXPECT_EQ(texto(ds->Fields(2)->AsVariant()), texto(so));
      EXPECT_EQ(ds->Fields(1)->AsDateTime(), dia + h);
    }
    EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM CARIMBO WHERE DH < :DH", dh)->Fields(0)->AsInteger(), id - 2)
        << texto(dh);
  }
  ExecutarSQLDireto(
      "INSERT INTO CARIMBO (ID, DH, H) VALUES (99, TIMESTAMP '2025-07-01 08:15:30.250', "
      "TIME '08:15:30.750')");
  auto ds = ExecutarSQL("SELECT DH, H FROM CARIMBO WHERE ID = 99");
  EXPECT_EQ(texto(ds->Fields(0)->AsVariant()), "2025-07-01 08:15:30.250");
  EXPECT_EQ(texto(ds->Fields(1)->AsVariant()), "1899-12-30 08:15:30.750");
}

// A new database gets its name only once schema and first data are
// committed: a failure or an interruption while it is filled leaves nothing,
// under the name or beside it.
TEST_P(CasosBanco, NewDatabaseGetsItsNameOnlyWhenComplete) {
  const std::string sufixo = std::to_string(::getpid());
  TConfigConexao novo = db_->Config();
  // A name with a blank and a quote on both databases.
  novo.Banco = Pg() ? novo.Banco + " dbname='folha nova d\\'x " + sufixo + "'"
                    : (std::filesystem::path(novo.Banco).parent_path() / "nova d'x.fdb").string();
  auto restos = [&] {
    if (Pg())
      return ExecutarSQL("SELECT COUNT(*) FROM pg_database WHERE datname LIKE :P",
                         Variant("folha nova d'x " + sufixo + "%"))
          ->Fields(0)
          ->AsLargeInt();
    std::int64_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(novo.Banco).parent_path()))
      n += e.path().filename().string().rfind("nova", 0) == 0;
    return n;
  };
  auto inserir = [](const TConfigConexao& cfg, int codigo) {
    TnDMConexao c(cfg);
    ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:C, 'Nova')", Variant(codigo), &c);
  };

  bool preenchido = false;
  try {
    CriarBancoDeDados(novo, {}, [&](const TConfigConexao& tmp) {
      EXPECT_FALSE(BancoDeDadosExiste(novo));
      inserir(tmp, 77);
      preenchido = true;
      throw Exception("falha no meio");
    });
    FAIL() << "a falha não chegou a quem criava";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "falha no meio");
  }
  EXPECT_TRUE(preenchido);
  EXPECT_FALSE(BancoDeDadosExiste(novo));
  EXPECT_EQ(restos(), 0);

  EXPECT_THROW(CriarBancoDeDados(novo, {}, [](const TConfigConexao&) { SolicitarInterrupcao(); }), EAbort);
  LimparInterrupcao();
  EXPECT_FALSE(BancoDeDadosExiste(novo));
  EXPECT_EQ(restos(), 0);

  CriarBancoDeDados(novo, {}, [&](const TConfigConexao& tmp) { inserir(tmp, 77); });
  EXPECT_EQ(restos(), 1);
  {
    TnDMConexao c(novo);
    EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM EMPRESA WHERE CODIGOEMPRESA = 77", Variant(), true, false, -1, {}, &c)
                  ->Fields(0)
                  ->AsLargeInt(),
              1);
  }
  ExcluirBancoDeDados(novo);
  EXPECT_EQ(restos(), 0);
}

}  // namespace pl::teste
