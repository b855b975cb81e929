#pragma once
// Statement builders against a database; the same cases run on Firebird and
// on PostgreSQL (the test programs instantiate them).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/db/builders/SQLGenerator.h"

namespace pl::teste {

class CasosBuilder : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    con_ = &db_->Abrir();
    for (int i = 1; i <= 4; ++i)
      ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:C, :N)",
                        VarArrayOf({i, "Empresa " + std::to_string(i)}));
  }
  void TearDown() override {
    outra_.reset();
    FecharConexao();
    db_.reset();
  }
  TTipoCon Tipo() const { return GetParam(); }

  // CLCFOLHA as "id/company/contract/GRAUINSTR" rows, in key order.
  static std::string Linhas() {
    auto ds = ExecutarSQL(
        "SELECT IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, GRAUINSTR FROM CLCFOLHA "
        "ORDER BY IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR");
    std::string r;
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" + ds->Fields(2)->AsString() +
           "/" + (ds->Fields(3)->IsNull() ? "-" : ds->Fields(3)->AsString()) + " ";
    return r;
  }
  static void Inserir(int id, int empresa, int contrato, const char* grau) {
    ExecutarSQLDireto(
        "INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, GRAUINSTR) "
        "VALUES (:I, :E, :C, :G)",
        VarArrayOf({id, empresa, contrato, grau}));
  }
  // Rows of CLCFOLHA as another session sees them (what is committed).
  std::int64_t VistoPorOutra() {
    if (!outra_) outra_ = std::make_unique<TnDMConexao>(db_->Config());
    return ExecutarSQL("SELECT COUNT(*) FROM CLCFOLHA", Variant(), true, false, -1, {}, outra_.get())
        ->Fields(0)
        ->AsLargeInt();
  }

  std::unique_ptr<TBancoTeste> db_;
  TnDMConexao* con_ = nullptr;
  std::unique_ptr<TnDMConexao> outra_;
};

// The same merge/upsert has the same effect on both databases.
TEST_P(CasosBuilder, MergeUpsertHasTheSameEffectOnBothDatabases) {
  // Source: companies 1 to 3 as contracts 1 of run 7, with a grade taken
  // from a bound parameter.
  const char* origem =
      "SELECT 7 AS IDCALCULO, E.CODIGOEMPRESA, 1 AS CODIGOFUNCCONTR, CAST(:GRAU AS VARCHAR(2)) AS GRAUINSTR "
      "FROM EMPRESA E WHERE E.CODIGOEMPRESA <= 3";
  const char* colunas = "IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, GRAUINSTR";
  const char* valores = "O.IDCALCULO, O.CODIGOEMPRESA, O.CODIGOFUNCCONTR, O.GRAUINSTR";
  const char* condicao =
      "D.IDCALCULO = O.IDCALCULO AND D.CODIGOEMPRESA = O.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = "
      "O.CODIGOFUNCCONTR";
  struct Caso {
    const char* oque;
    const char* colunas;
    const char* atualizacaoMerge;
    const char* chave;
    const char* constraintNome;
    const char* atualizacaoUpsert;
    const char* esperado;  // before: 7/2/1/A1 and 7/9/9/Z9
  } casos[] = {
      {"insert and update", colunas, "D.GRAUINSTR = O.GRAUINSTR", "IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR",
       "", "GRAUINSTR = EXCLUDED.GRAUINSTR", "7/1/1/B2 7/2/1/B2 7/3/1/B2 7/9/9/Z9 "},
      {"no update list: matching rows stay", colunas, "", "IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR", "", "",
       "7/1/1/B2 7/2/1/A1 7/3/1/B2 7/9/9/Z9 "},
      {"key by constraint name", colunas, "D.GRAUINSTR = O.GRAUINSTR", "", "PK_CLCFOLHA",
       "GRAUINSTR = EXCLUDED.GRAUINSTR", "7/1/1/B2 7/2/1/B2 7/3/1/B2 7/9/9/Z9 "},
      {"upsert update taken from the merge one", colunas, "D.GRAUINSTR = O.GRAUINSTR",
       "IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR", "", "", "7/1/1/B2 7/2/1/B2 7/3/1/B2 7/9/9/Z9 "},
      {"no insert columns: only existing rows change", "", "D.GRAUINSTR = O.GRAUINSTR", "", "", "",
       "7/2/1/B2 7/9/9/Z9 "},
  };
  for (const auto& c : casos) {
    ExecutarSQLDireto("DELETE FROM CLCFOLHA");
    Inserir(7, 2, 1, "A1");
    Inserir(7, 9, 9, "Z9");
    TMergeUpsert m(Tipo(), "CLCFOLHA", "D", c.colunas, origem);
    m.Merge("O", condicao, std::string(c.colunas).empty() ? "" : valores, c.atualizacaoMerge)
        .Upsert(c.chave, c.atualizacaoUpsert);
    m.SetConstraint(c.constraintNome);
    const std::string sql = m.toSQL();
    EXPECT_NE(
        sql.find(Tipo() == TTipoCon::PostgreSQL ? (std::string(c.colunas).empty() ? "UPDATE" : "ON CONFLICT")
                                                : "MERGE INTO"),
        std::string::npos)
        << sql;
    ExecutarSQLDireto(sql, Variant("B2"));
    EXPECT_EQ(Linhas(), c.esperado) << c.oque << "\n" << sql;
  }
}

TEST_P(CasosBuilder, MergeUpsertRefusesBadNamesAndMissingParts) {
  auto montar = [&](const char* tabela, const char* alias, const char* colunas, const char* valores,
                    const char* chave, const char* constraintNome) {
    TMontarSQLsMergeOrUpsert m(Tipo());
    m.SetTabela(tabela, alias)
        .SetColunas(colunas)
        .SetSQLOrigem("SELECT 1 AS A FROM EMPRESA")
        .SetAliasOrigem("O")
        .SetValores(valores)
        .SetCondicao("D.A = O.A")
        .SetAtualizacaoMerge("D.B = O.A")
        .SetChave(chave)
        .SetConstraint(constraintNome)
        .SetAtualizacaoUpsert("B = EXCLUDED.A");
    return m.toSQL();
  };
  EXPECT_NO_THROW(montar("CLCFOLHA", "D", "A, B", "O.A, O.A", "A", ""));
  EXPECT_THROW(montar("CLCFOLHA; DROP TABLE EMPRESA", "D", "A", "O.A", "A", ""), Exception);
  EXPECT_THROW(montar("CLCFOLHA", "D X", "A", "O.A", "A", ""), Exception);
  EXPECT_THROW(montar("CLCFOLHA", "D", "A, B)--", "O.A, O.A", "A", ""), Exception);
  EXPECT_THROW(montar("CLCFOLHA", "D", "A", "O.A", "A) DO NOTHING; --", ""), Exception);
  EXPECT_THROW(montar("CLCFOLHA", "D", "A", "O.A", "", "PK X"), Exception);
  EXPECT_THROW(montar("CLCFOLHA", "D", "A, B", "O.A", "A", ""), Exception);  // 2 columns, 1 value
  EXPECT_THROW(TMontarSQLMergeUpsert(Tipo()).SetTabela("CLCFOLHA", "D").toSQL(), Exception);
}

TEST_P(CasosBuilder, GeneratorBindsEveryValue) {
  const std::string perigoso = "x'); DELETE FROM EMPRESA; --";
  auto ins = TnSQLGenerator::New("CLCFOLHA", nsqlInsert);
  ins->AddField("IDCALCULO", Variant("8"), ftInteger)
      .AddField("CODIGOEMPRESA", 1, ftInteger)
      .AddField("CODIGOFUNCCONTR", 2.0, ftInteger)
      .AddField("GRAUINSTR", perigoso.substr(0, 2), ftString)
      .AddField("DATADEM", Variant::FromDate(EncodeDate(2024, 2, 29) + 0.75), ftDate)
      .AddField("DATALIMPGTO", Variant::FromDate(0), ftDate)
      .AddFieldSQL("DATAFNPERAQUIS", "CURRENT_DATE");
  const TComandoSQL cmd = ins->GetComando();
  EXPECT_EQ(
      cmd.sql,
      "INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, GRAUINSTR, DATADEM, DATALIMPGTO, "
      "DATAFNPERAQUIS) VALUES (:V1, :V2, :V3, :V4, :V5, :V6, CURRENT_DATE)");
  EXPECT_EQ(ins->Executar(), 1);

  // a hostile text is stored as data, never run
  auto upd = TnSQLGenerator::New("CLCFOLHA C", nsqlUpdate);
  upd->AddField("TIPOCONTR", perigoso.substr(0, 2), ftString).AddWhere("C.IDCALCULO", 8, ftInteger);
  upd->AddWhere("CODIGOEMPRESA", Variant("1"), ftInteger);
  EXPECT_EQ(upd->GetSQL(),
            "UPDATE CLCFOLHA C SET TIPOCONTR = :V1 WHERE (C.IDCALCULO = :W1) AND (CODIGOEMPRESA = :W2)");
  EXPECT_EQ(upd->Executar(), 1);
  auto ds = ExecutarSQL("SELECT GRAUINSTR, TIPOCONTR, DATADEM, DATALIMPGTO, DATAFNPERAQUIS FROM CLCFOLHA");
  EXPECT_EQ(ds->FieldByName("GRAUINSTR")->AsString(), "x'");
  EXPECT_EQ(ds->FieldByName("TIPOCONTR")->AsString(), "x'");
  EXPECT_EQ(ds->FieldByName("DATADEM")->AsDateTime(), EncodeDate(2024, 2, 29));
  EXPECT_TRUE(ds->FieldByName("DATALIMPGTO")->IsNull());
  EXPECT_FALSE(ds->FieldByName("DATAFNPERAQUIS")->IsNull());
  EXPECT_EQ(nDMSQLDataSet().PegarQtdRegistro("EMPRESA", "*", ""), 4);

  // a Null condition value selects nothing by "=", so it is written IS NULL
  auto del = TnSQLGenerator::New("CLCFOLHA", nsqlDelete);
  del->AddWhere("IDCALCULO", 8).AddWhere("DATALIMPGTO", Variant::Null());
  EXPECT_EQ(del->GetSQL(), "DELETE FROM CLCFOLHA WHERE (IDCALCULO = :W1) AND (DATALIMPGTO IS NULL)");
  EXPECT_EQ(del->Executar(), 1);

  // refused before anything runs
  EXPECT_THROW(TnSQLGenerator::New("CLCFOLHA;DROP", nsqlInsert), Exception);
  EXPECT_THROW(TnSQLGenerator::New("CLCFOLHA", 4), Exception);
  EXPECT_THROW(TnSQLGenerator::New("CLCFOLHA", nsqlInsert)->AddField("A B", 1), Exception);
  EXPECT_THROW(TnSQLGenerator::New("CLCFOLHA", nsqlInsert)->AddField("IDCALCULO", "x", ftInteger),
               EConvertError);
  EXPECT_THROW(TnSQLGenerator::New("CLCFOLHA", nsqlInsert)->AddField("IDCALCULO", 1.5, ftInteger),
               EConvertError);
  EXPECT_THROW(TnSQLGenerator::New("CLCFOLHA", nsqlUpdate)->AddField("GRAUINSTR", "A").GetSQL(), Exception);
  EXPECT_THROW(TnSQLGenerator::New("CLCFOLHA", nsqlDelete)->GetSQL(), Exception);
  EXPECT_THROW(TnSQLGenerator::New("CLCFOLHA", nsqlInsert)->GetSQL(), Exception);
  EXPECT_THROW(TnSQLGenerator::New("CLCFOLHA", nsqlInsert)->AddField("A", 1).AddField("a", 2), Exception);
  EXPECT_THROW(TnSQLGenerator::New("CLCFOLHA", nsqlInsert)->AddField("CodigoEmpresa", 1).AddFieldSQL("CODIGOEMPRESA", "1"),
               Exception);
  EXPECT_NO_THROW(TnSQLGenerator::New("CLCFOLHA", nsqlInsert)->AddField("CODIGO_A", 1).AddField("CODIGO_B", 2));
}

TEST_P(CasosBuilder, BlocksRunInOrderInTheCallersTransaction) {
  TCommandInsert ins("CLCFOLHA", "IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, GRAUINSTR", Tipo());
  ins.AddValues({1, 1, 1, "A1"});
  ins.AddValues(VarArrayOf({1, 2, 1, "O'"}));
  EXPECT_THROW(ins.AddValues({1, 3}), Exception);
  EXPECT_EQ(ins.Count(), 2);

  // the update and delete only make sense after the inserts: order matters
  TBlockCommand bloco(Tipo(), 0);
  bloco.AddCommands(ins.ToCommandList());
  bloco.AddCommand("UPDATE CLCFOLHA SET GRAUINSTR = :G WHERE CODIGOEMPRESA = :E", VarArrayOf({"B1", 1}));
  bloco.AddCommand("DELETE FROM CLCFOLHA WHERE CODIGOEMPRESA = 2");
  bloco.AddCommand(TnSQLGenerator::New("CLCFOLHA", nsqlInsert)
                       ->AddField("IDCALCULO", 1)
                       .AddField("CODIGOEMPRESA", 3)
                       .AddField("CODIGOFUNCCONTR", 1)
                       .GetComando());
  EXPECT_EQ(bloco.Count(), 5);
  EXPECT_THROW(bloco.AddCommand("UPDATE CLCFOLHA SET GRAUINSTR = :G", VarArrayOf({"a", "b"})), Exception);
  con_->StartTransaction(1, true, false);
  EXPECT_EQ(bloco.ExecuteBlock(), 5);
  EXPECT_EQ(bloco.Count(), 0);
  EXPECT_EQ(Linhas(), "1/1/1/B1 1/3/1/- ");
  EXPECT_EQ(VistoPorOutra(), 0);  // still the caller's transaction
  con_->RollBack(1);
  EXPECT_EQ(Linhas(), "");

  // in a transaction of its own: all or nothing
  bloco.AddCommands(ins.ToCommandList());
  EXPECT_EQ(bloco.ExecutarComTransacao(), 2);
  EXPECT_EQ(VistoPorOutra(), 2);
  bloco.AddCommand("DELETE FROM CLCFOLHA");
  bloco.AddCommands(ins.ToCommandList());
  bloco.AddCommands(ins.ToCommandList());  // the same keys again
  EXPECT_THROW(bloco.ExecutarComTransacao(), EDatabaseError);
  EXPECT_EQ(bloco.Count(), 0);  // what was not run is dropped
  EXPECT_FALSE(con_->EmTransacao());
  EXPECT_EQ(Linhas(), "1/1/1/A1 1/2/1/O' ");
  ins.LimparValues();
  EXPECT_TRUE(ins.ToCommandList().empty());
}

TEST_P(CasosBuilder, AutoExecBlockRunsWhenFull) {
  TAutoExecBlockCommand bloco(con_, Tipo(), 2);
  con_->StartTransaction(1, true, false);
  for (int i = 1; i <= 3; ++i) {
    bloco.AddCommand("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (1, :E, 1)",
                     Variant(i));
    EXPECT_EQ(nDMSQLDataSet().PegarQtdRegistro("CLCFOLHA", "*", ""), i < 2 ? 0 : 2) << i;
  }
  EXPECT_EQ(bloco.Count(), 1);
  bloco.ExecuteBlock();
  EXPECT_EQ(nDMSQLDataSet().PegarQtdRegistro("CLCFOLHA", "*", ""), 3);
  bloco.AddCommand("DELETE FROM CLCFOLHA");
  bloco.LimparCommands();
  bloco.ExecuteBlock();
  EXPECT_EQ(nDMSQLDataSet().PegarQtdRegistro("CLCFOLHA", "*", ""), 3);
  EXPECT_EQ(VistoPorOutra(), 0);
  con_->Commit(1);
  EXPECT_EQ(VistoPorOutra(), 3);
}

TEST_P(CasosBuilder, ConvBlockPassesToleratedErrorsAndLeavesTheTransactionToTheCaller) {
  const char* ins = "INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (1, :E, 1)";
  con_->StartTransaction(1, true, false);
  TConvBlockCommand bloco(con_, Tipo(), 0, {neKeyViolation});
  bloco.AddCommand(ins, Variant(1));
  bloco.AddCommand(ins, Variant(1));  // duplicate key: tolerated, skipped
  bloco.AddCommand(ins, Variant(2));
  EXPECT_EQ(bloco.ExecuteBlock(), 2);
  EXPECT_EQ(bloco.Ignorados(), 1);
  EXPECT_TRUE(con_->EmTransacao());
  EXPECT_EQ(Linhas(), "1/1/1/- 1/2/1/- ");

  // any other failure raises; the statements before it stay in the open
  // transaction and the caller decides
  bloco.AddCommand(ins, Variant(3));
  bloco.AddCommand(
      "INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (1, 99)");  // no company 99
  bloco.AddCommand(ins, Variant(4));
  try {
    bloco.ExecuteBlock();
    FAIL() << "chave estrangeira aceita";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(ErroBanco(e), neFKViolation) << e.what();
  }
  EXPECT_EQ(bloco.Count(), 0);
  EXPECT_TRUE(con_->EmTransacao());
  EXPECT_EQ(Linhas(), "1/1/1/- 1/2/1/- 1/3/1/- ");
  con_->Commit(1);
  EXPECT_EQ(VistoPorOutra(), 3);

  // the caller may as well roll everything back
  con_->StartTransaction(1, true, false);
  bloco.AddCommand(ins, Variant(4));
  bloco.AddCommand(ins, Variant(4));
  bloco.AddCommand("UPDATE CLCFOLHA SET GRAUINSTR = 'ABC'");  // too long for the column
  EXPECT_THROW(bloco.ExecuteBlock(), EDatabaseError);
  EXPECT_EQ(nDMSQLDataSet().PegarQtdRegistro("CLCFOLHA", "*", ""), 4);
  con_->RollBack(1);
  EXPECT_EQ(Linhas(), "1/1/1/- 1/2/1/- 1/3/1/- ");

  // outside a transaction each statement stands alone
  TConvBlockCommand solto(con_, Tipo(), 0, {neKeyViolation});
  solto.AddCommand(ins, Variant(1));
  solto.AddCommand(ins, Variant(4));
  EXPECT_EQ(solto.ExecuteBlock(), 1);
  EXPECT_EQ(VistoPorOutra(), 4);
}

// A table of every kind of column the recordings write, for the bulk path.
class CasosLote : public CasosBuilder {
 protected:
  void SetUp() override {
    CasosBuilder::SetUp();
    if (IsSkipped()) return;
    const std::string texto = Tipo() == TTipoCon::FireBird ? "BLOB SUB_TYPE TEXT" : "TEXT";
    con_->ExecuteDirect(
        "CREATE TABLE LOTETESTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), VALOR NUMERIC(14,2), "
        "BASE NUMERIC(18,9), FATOR DOUBLE PRECISION, DATA DATE, MOMENTO TIMESTAMP, CODIGO SMALLINT, NOTA " +
        texto + ")");
  }
  static constexpr const char* kColunas = "ID, NOME, VALOR, BASE, FATOR, DATA, MOMENTO, CODIGO, NOTA";

  // A row of values of each kind; `k` varies them, nulls included.
  static std::vector<Variant> Linha(int id, int k, bool comNota) {
    const TDateTime dia = EncodeDate(2025, 6, 1 + k % 28);
    return {id,
            k % 4 == 0 ? Variant::Null() : Variant(std::string("Nome ") + (k % 3 ? "O'Neil" : "ção") + std::to_string(k)),
            k % 5 == 0 ? Variant() : Variant(k * 1.005 + 0.004999),  // Empty is bound as NULL
            k * 10.123456789,
            k % 6 == 0 ? Variant::Null() : Variant(k / 3.0),
            k % 7 == 0 ? Variant::FromDate(0) : Variant::FromDate(dia),  // the zero date too
            Variant::FromDate(dia + EncodeTime(13, k % 60, 7, 0)),
            k % 2 == 0 ? Variant(k) : Variant(std::to_string(k)),  // a digit text into an integer
            comNota && k % 3 ? Variant("nota " + std::to_string(k)) : Variant::Null()};
  }

  // The rows' ids and codes, "id/code " in id order.
  static std::string IdsECodigos() {
    std::string r;
    auto ds = ExecutarSQL("SELECT ID, CODIGO FROM LOTETESTE ORDER BY ID");
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + " ";
    return r;
  }

  // The rows of ids de..ate as text, in id order, the id less `deslocar`.
  static std::string Lidas(int de, int ate, int deslocar) {
    auto ds = ExecutarSQL(
        "SELECT ID, NOME, VALOR, BASE, FATOR, DATA, MOMENTO, CODIGO, NOTA FROM LOTETESTE WHERE ID BETWEEN :D AND :A "
        "ORDER BY ID",
        VarArrayOf({de, ate}));
    std::string r;
    for (; !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) {
        TField* f = ds->Fields(i);
        if (f->IsNull())
          r += "-";
        else if (i == 0)
          r += std::to_string(f->AsInteger() - deslocar);
        else if (i == 4)
          r += std::to_string(f->AsFloat());
        else
          r += f->AsString();
        r += '|';
      }
      r += '\n';
    }
    return r;
  }
};

// The bulk insert records exactly what one ExecutarSQLDireto per row
// records: nulls, rounding of decimals, dates, texts, integers, blobs.
TEST_P(CasosLote, BulkInsertRecordsWhatOneStatementPerRowRecords) {
  for (const bool comBlob : {false, true}) {
    SCOPED_TRACE(comBlob ? "com blob" : "sem blob");
    ExecutarSQLDireto("DELETE FROM LOTETESTE");
    const std::string ins = std::string("INSERT INTO LOTETESTE (") + kColunas +
                            ") VALUES (:ID, :NOME, :VALOR, :BASE, :FATOR, :DATA, :MOMENTO, :CODIGO, :NOTA)";
    TCommandInsert bloco("LOTETESTE", kColunas, Tipo());
    con_->StartTransaction(1, true, false);
    for (int k = 1; k <= 30; ++k) {
      bloco.AddValues(Linha(k, k, comBlob));
      std::vector<Variant> linha = Linha(1000 + k, k, comBlob);
      ExecutarSQLDireto(ins, Variant(linha));
    }
    EXPECT_EQ(bloco.Executar(con_), 30);
    EXPECT_EQ(bloco.Count(), 0);
    con_->Commit(1);
    const std::string lote = Lidas(1, 999, 0);
    EXPECT_EQ(std::count(lote.begin(), lote.end(), '\n'), 30);
    EXPECT_EQ(Lidas(1001, 1999, 1000), lote);
    EXPECT_NE(lote.find("|-|"), std::string::npos);  // nulls reached the database
    EXPECT_NE(lote.find("O'Neil"), std::string::npos);
  }
}

// A failing row raises the database's own error, the rows are dropped and
// the caller's transaction is undone; the same statement runs again after.
TEST_P(CasosLote, AFailingRowRaisesAndUndoesTheTransaction) {
  TCommandInsert bloco("LOTETESTE", kColunas, Tipo());
  con_->StartTransaction(1, true, false);
  ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (1, 1, 1)");
  for (int k = 1; k <= 5; ++k) bloco.AddValues(Linha(k, k, true));
  bloco.AddValues(Linha(3, 9, true));  // the same key again
  bloco.AddValues(Linha(7, 7, true));
  try {
    bloco.Executar(con_);
    FAIL() << "chave repetida aceita";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(ErroBanco(e), neKeyViolation) << e.what();
    EXPECT_NE(std::string(e.what()).find("LOTETESTE"), std::string::npos) << e.what();
  }
  EXPECT_EQ(bloco.Count(), 0);
  EXPECT_THROW(ExecutarSQLDireto("DELETE FROM CLCFOLHA"), ETransacaoDesfeita);
  con_->RollBack(1);
  EXPECT_FALSE(con_->EmTransacao());
  EXPECT_EQ(Linhas(), "");
  EXPECT_EQ(Lidas(1, 100, 0), "");

  // a value the column refuses fails the same way, in the row it is in
  con_->StartTransaction(1, true, false);
  bloco.AddValues(Linha(1, 1, false));
  std::vector<Variant> longa = Linha(2, 2, false);
  longa[1] = std::string(21, 'x');  // longer than VARCHAR(20)
  bloco.AddValues(longa);
  EXPECT_THROW(bloco.Executar(con_), EDatabaseError);
  con_->RollBack(1);
  EXPECT_EQ(Lidas(1, 100, 0), "");

  // the statement still runs after the failures
  con_->StartTransaction(1, true, false);
  for (int k = 1; k <= 3; ++k) bloco.AddValues(Linha(k, k, false));
  EXPECT_EQ(bloco.Executar(con_), 3);
  con_->Commit(1);
  EXPECT_EQ(VistoPorOutra(), 0);
  auto ds = ExecutarSQL("SELECT COUNT(*) FROM LOTETESTE");
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 3);

  // many rows at once (more than one trip to the server), a failure far in
  con_->StartTransaction(1, true, false);
  std::vector<std::vector<Variant>> muitas;
  for (int k = 1; k <= 700; ++k) muitas.push_back({100 + k, k % 2 ? Variant(k) : Variant::Null()});
  EXPECT_EQ(ExecutarSQLLote("INSERT INTO LOTETESTE (ID, CODIGO) VALUES (:I, :C)", muitas), 700);
  EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM LOTETESTE WHERE CODIGO IS NULL")->Fields(0)->AsInteger(), 350);
  con_->RollBack(1);
  muitas[450][0] = 101;
  con_->StartTransaction(1, true, false);
  EXPECT_THROW(ExecutarSQLLote("INSERT INTO LOTETESTE (ID, CODIGO) VALUES (:I, :C)", muitas), EDatabaseError);
  con_->RollBack(1);
  EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM LOTETESTE")->Fields(0)->AsInteger(), 3);

  // a row with the wrong count of values raises before any row runs
  std::vector<std::vector<Variant>> linhas = {{10, 1}, {11}};
  con_->StartTransaction(1, true, false);
  EXPECT_THROW(ExecutarSQLLote("INSERT INTO LOTETESTE (ID, CODIGO) VALUES (:I, :C)", linhas), Exception);
  EXPECT_TRUE(con_->EmTransacao());
  con_->Commit(1);
  EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM LOTETESTE")->Fields(0)->AsInteger(), 3);
}

// Outside a transaction each row stands alone, as one statement per row
// did: the rows before a failing one stay.
TEST_P(CasosLote, OutsideATransactionEachRowCommitsOnItsOwn) {
  std::vector<std::vector<Variant>> linhas = {{1, 1}, {2, 2}, {1, 3}, {4, 4}};
  EXPECT_THROW(ExecutarSQLLote("INSERT INTO LOTETESTE (ID, CODIGO) VALUES (:I, :C)", linhas, con_), EDatabaseError);
  EXPECT_FALSE(con_->EmTransacao());
  EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM LOTETESTE")->Fields(0)->AsInteger(), 2);
}

// Inside the recording's deferral the marked rows may wait (PostgreSQL) and
// go before the next statement: in order, seen by a later read of the same
// transaction; a failing one raises (at the latest at Concluir) and its save
// point undoes it alone; a rollback to the save point drops what waits; a
// scope left by an exception still sends the rows given before it.
TEST_P(CasosLote, DeferredRowsKeepOrderFailuresAndSavePoints) {
  const char* ins = "INSERT INTO LOTETESTE (ID, CODIGO) VALUES (:I, :C)";
  con_->StartTransaction(1, true, false);
  {
    TAdiamentoGravacao adiamento(con_);
    EXPECT_EQ(ExecutarSQLLote(ins, {{1, 1}, {2, 2}}, con_, true), 2);
    ExecutarSQLLote("UPDATE LOTETESTE SET CODIGO = :C WHERE ID = :I", {{7, 2}}, con_, true);
    EXPECT_EQ(ExecutarSQL("SELECT SUM(CODIGO) FROM LOTETESTE", Variant(), true, false, -1, {}, con_)
                  ->Fields(0)
                  ->AsInteger(),
              8);
    ExecutarSQLLote(ins, {{3, 3}}, con_, true);
    adiamento.Concluir();
  }
  con_->Commit(1);
  EXPECT_EQ(IdsECodigos(), "1/1 2/7 3/3 ");

  con_->StartTransaction(1, true, false);
  {
    TSavePoint ponto(con_);
    try {
      TAdiamentoGravacao adiamento(con_);
      ExecutarSQLLote(ins, {{4, 4}, {1, 9}}, con_, true);  // 1 is there already
      adiamento.Concluir();
      FAIL() << "chave repetida aceita";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(ErroBanco(e), neKeyViolation) << e.what();
      EXPECT_NE(std::string(e.what()).find("LOTETESTE"), std::string::npos) << e.what();
    }
    ponto.Desfazer();
  }
  ExecutarSQLLote(ins, {{5, 5}}, con_, true);  // no scope: at once
  {
    TSavePoint ponto(con_);
    TAdiamentoGravacao adiamento(con_);
    ExecutarSQLLote(ins, {{6, 6}}, con_, true);
    ponto.Desfazer();
    adiamento.Concluir();
  }
  try {
    TAdiamentoGravacao adiamento(con_);
    ExecutarSQLLote(ins, {{8, 8}}, con_, true);
    throw Exception("falha no meio");
  } catch (const Exception&) {
  }
  con_->Commit(1);
  EXPECT_EQ(IdsECodigos(), "1/1 2/7 3/3 5/5 8/8 ");
}

// Save points wait with the rows (PostgreSQL), as a walk over employees
// makes them: one undone before anything reached the server leaves nothing,
// also nested and right after a release; one whose rows fail when sent
// undoes them alone; a row left waiting past its scope goes with the next
// statement and a commit sends what waits.
TEST_P(CasosLote, SavePointsWaitWithTheRows) {
  const char* ins = "INSERT INTO LOTETESTE (ID, CODIGO) VALUES (:I, :C)";
  auto ids = [] {
    std::string r;
    auto ds = ExecutarSQL("SELECT ID FROM LOTETESTE ORDER BY ID");
    for (ds->First(); !ds->Eof(); ds->Next()) r += ds->Fields(0)->AsString() + " ";
    return r;
  };
  con_->StartTransaction(1, true, false);
  {
    TSavePoint a(con_);
    TAdiamentoGravacao adiamento(con_);
    ExecutarSQLLote(ins, {{1, 1}}, con_, true);
    adiamento.Concluir();
    a.Liberar();
  }
  {
    TSavePoint b(con_);  // right after a release, nothing sent yet
    b.Desfazer();
  }
  {
    TSavePoint externo(con_);
    TSavePoint interno(con_);
    TAdiamentoGravacao adiamento(con_);
    ExecutarSQLLote(ins, {{2, 2}}, con_, true);
    interno.Liberar();
    externo.Desfazer();  // never sent: its row goes too
    adiamento.Concluir();
  }
  {
    TSavePoint c(con_);
    try {
      TAdiamentoGravacao adiamento(con_);
      ExecutarSQLLote(ins, {{3, 3}, {1, 9}}, con_, true);  // 1 is there already
      adiamento.Concluir();
      FAIL() << "chave repetida aceita";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(ErroBanco(e), neKeyViolation) << e.what();
    }
    c.Desfazer();
  }
  {
    // A query goes with what waits: a failing row raises with its own
    // statement (on Firebird at once) and the query gives nothing.
    TSavePoint c2(con_);
    TAdiamentoGravacao adiamento(con_);
    try {
      ExecutarSQLLote(ins, {{1, 9}}, con_, true);
      ExecutarSQL("SELECT COUNT(*) FROM LOTETESTE WHERE ID > :I", Variant(0), true, false, -1, {}, con_);
      FAIL() << "chave repetida aceita";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(ErroBanco(e), neKeyViolation) << e.what();
      EXPECT_NE(std::string(e.what()).find("INSERT INTO LOTETESTE"), std::string::npos) << e.what();
    }
    adiamento.Deixar();
    c2.Desfazer();
  }
  {
    TSavePoint d(con_);
    TAdiamentoGravacao adiamento(con_);
    ExecutarSQLLote(ins, {{4, 4}}, con_, true);
    adiamento.Deixar();
    EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM LOTETESTE", Variant(), true, false, -1, {}, con_)
                  ->Fields(0)
                  ->AsInteger(),
              2);
    d.Liberar();
  }
  {
    TSavePoint e(con_);
    TAdiamentoGravacao adiamento(con_);
    ExecutarSQLLote(ins, {{5, 5}}, con_, true);
    adiamento.Deixar();
    e.Liberar();
  }
  con_->Commit(1);
  EXPECT_EQ(ids(), "1 4 5 ");
  EXPECT_FALSE(con_->EmTransacao());
}

// Save points taken again and again at the same depth, as the monthly run
// takes one per employee with steps nested in it: each undoes exactly its
// own rows, whether its neighbours were kept or undone.
TEST_P(CasosLote, SavePointsOfTheSameDepthOneAfterAnotherUndoOnlyTheirOwn) {
  const char* ins = "INSERT INTO LOTETESTE (ID, CODIGO) VALUES (:I, :C)";
  con_->StartTransaction(1, true, false);
  std::string esperado;
  for (int k = 1; k <= 40; ++k) {
    TSavePoint funcionario(con_);
    ExecutarSQLLote(ins, {{k * 10, k}}, con_);
    {
      TSavePoint passo(con_);
      ExecutarSQLLote(ins, {{k * 10 + 1, k}}, con_);
      if (k % 5 == 0)
        passo.Desfazer();
      else
        passo.Liberar();
    }
    if (k % 7 == 0) {
      funcionario.Desfazer();
      continue;
    }
    funcionario.Liberar();
    esperado += std::to_string(k * 10) + " ";
    if (k % 5 != 0) esperado += std::to_string(k * 10 + 1) + " ";
  }
  con_->Commit(1);
  std::string ids;
  auto ds = ExecutarSQL("SELECT ID FROM LOTETESTE ORDER BY ID");
  for (ds->First(); !ds->Eof(); ds->Next()) ids += ds->Fields(0)->AsString() + " ";
  EXPECT_EQ(ids, esperado);
}

// On Firebird a save point is named by its depth: one left open past the
// end of its transaction must not undo the work of the next transaction's
// save point of the same depth.
TEST_P(CasosLote, ASavePointOfAnEndedTransactionLeavesTheNextOnesWorkAlone) {
  if (Tipo() != TTipoCon::FireBird) GTEST_SKIP() << "nomes por profundidade só no Firebird";
  const char* ins = "INSERT INTO LOTETESTE (ID, CODIGO) VALUES (:I, :C)";
  con_->StartTransaction(1, true, false);
  auto antigo = std::make_unique<TSavePoint>(con_);
  ExecutarSQLLote(ins, {{1, 1}}, con_);
  con_->CommitAll();
  con_->StartTransaction(1, true, false);
  {
    TSavePoint novo(con_);
    ExecutarSQLLote(ins, {{2, 2}}, con_);
    EXPECT_THROW(antigo->Desfazer(), EDatabaseError);
    novo.Liberar();
  }
  {
    TSavePoint outro(con_);  // the count of open ones was left alone
    ExecutarSQLLote(ins, {{3, 3}}, con_);
    outro.Desfazer();
  }
  con_->Commit(1);
  antigo.reset();  // outside any transaction: nothing to do
  std::string ids;
  auto ds = ExecutarSQL("SELECT ID FROM LOTETESTE ORDER BY ID");
  for (ds->First(); !ds->Eof(); ds->Next()) ids += ds->Fields(0)->AsString() + " ";
  EXPECT_EQ(ids, "1 2 ");
  EXPECT_FALSE(con_->EmTransacao());
}

// A deferrable block keeps the order of its statements; a failing row
// raises by the end of the scope at the latest (at once on Firebird).
TEST_P(CasosLote, DeferrableBlockKeepsOrderAndRaisesByTheEndOfTheScope) {
  const char* ins = "INSERT INTO LOTETESTE (ID, CODIGO) VALUES (:I, :C)";
  con_->StartTransaction(1, true, false);
  {
    TAdiamentoGravacao adiamento(con_);
    TAdiavelBlockCommand bloco(con_, Tipo());
    for (int i = 1; i <= 3; ++i) bloco.AddCommand(ins, VarArrayOf({i, i}));
    bloco.AddCommand("UPDATE LOTETESTE SET CODIGO = :C WHERE ID = :I", VarArrayOf({7, 2}));
    bloco.AddCommand(ins, VarArrayOf({4, 4}));
    bloco.ExecuteBlock();
    EXPECT_EQ(IdsECodigos(), "1/1 2/7 3/3 4/4 ");
    adiamento.Concluir();
  }
  con_->Commit(1);

  con_->StartTransaction(1, true, false);
  bool falhou = false;
  try {
    TAdiamentoGravacao adiamento(con_);
    TAdiavelBlockCommand bloco(con_, Tipo());
    bloco.AddCommand(ins, VarArrayOf({5, 5}));
    bloco.AddCommand(ins, VarArrayOf({1, 9}));  // 1 is there already
    bloco.ExecuteBlock();
    adiamento.Concluir();
  } catch (const EDatabaseError& e) {
    falhou = true;
    EXPECT_EQ(ErroBanco(e), neKeyViolation) << e.what();
  }
  EXPECT_TRUE(falhou);
  con_->RollBack(1);
  EXPECT_EQ(IdsECodigos(), "1/1 2/7 3/3 4/4 ");
}

// Consecutive statements of one text run together; the rows affected add
// up, the order holds across texts, a save-point block still skips its
// tolerated rows one by one.
TEST_P(CasosLote, BlockGroupsStatementsOfTheSameText) {
  con_->StartTransaction(1, true, false);
  TBlockCommand bloco(con_, Tipo());
  const char* ins = "INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, GRAUINSTR) VALUES (:I, :E, :C, :G)";
  for (int e = 1; e <= 3; ++e)
    for (int c = 1; c <= 2; ++c) bloco.AddCommand(ins, VarArrayOf({1, e, c, c == 1 ? Variant("A") : Variant::Null()}));
  EXPECT_THROW(bloco.AddCommand(ins, VarArrayOf({1, 1})), Exception);  // a text already read still counts its values
  const char* upd = "UPDATE CLCFOLHA SET GRAUINSTR = :G WHERE CODIGOEMPRESA = :E";
  bloco.AddCommand(upd, VarArrayOf({"B", 1}));  // two rows
  bloco.AddCommand(upd, VarArrayOf({"C", 2}));  // two rows
  bloco.AddCommand(upd, VarArrayOf({"D", 9}));  // none
  bloco.AddCommand("DELETE FROM CLCFOLHA WHERE CODIGOEMPRESA = 3 AND CODIGOFUNCCONTR = 2");
  bloco.AddCommand(ins, VarArrayOf({2, 3, 2, Variant()}));
  EXPECT_EQ(bloco.ExecuteBlock(), 6 + 4 + 1 + 1);
  con_->Commit(1);
  EXPECT_EQ(Linhas(), "1/1/1/B 1/1/2/B 1/2/1/C 1/2/2/C 1/3/1/A 2/3/2/- ");

  con_->StartTransaction(1, true, false);
  TConvBlockCommand conv(con_, Tipo(), 0, {neKeyViolation});
  conv.AddCommand(ins, VarArrayOf({3, 1, 1, "X"}));
  conv.AddCommand(ins, VarArrayOf({1, 1, 1, "Y"}));  // already there: skipped
  conv.AddCommand(ins, VarArrayOf({3, 1, 2, "Z"}));
  EXPECT_EQ(conv.ExecuteBlock(), 2);
  EXPECT_EQ(conv.Ignorados(), 1);
  con_->Commit(1);
  EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM CLCFOLHA WHERE IDCALCULO = 3")->Fields(0)->AsInteger(), 2);
}

}  // namespace pl::teste
