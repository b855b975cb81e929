/*
 * Each test builds its own small payroll state with direct SQL, points the shared calculation
 * container at March 2024 of company 1, calls one removal or insertion routine, and checks the
 * effect by counting rows. The container is the only input besides the routine's arguments:
 * calculation type, competence, company and contract selection, and the employee or termination
 * dataset decide what is touched. Rows of other contracts, competences or sequences are planted
 * beside the targets, so a selection that is too wide also changes a count. The calls run inside a
 * transaction that the test itself commits or rolls back.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: removal of an earlier
// provision and of an earlier resilição, and the union contribution a run
// inserts for its contracts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxORemocaoProvisao.h"

namespace teste {

// The parameter is the connection kind, so every case is written in SQL that both databases
// accept, with dates bound as parameters or written as ISO text. The fixture owns both the
// database and the container.
class CasosRemocaoProvisao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // A null result means that this kind of database is not configured. The test is then skipped
    // rather than failed, and GoogleTest still calls TearDown, which therefore has to work with a
    // null db_ and empty datasets.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    c.FCodigoEmpresa = 1;
    c.FEmpresas = "1";
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
  }
  // The datasets are released first, then the connection is closed, and only then is the test
  // database destroyed, so nothing outlives what it depends on.
  void TearDown() override {
    c.FcurFuncionario.reset();
    c.curRescisao.reset();
    c.CurPerCalcFerResc.reset();
    pl::FecharConexao();
    db_.reset();
  }
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  // The argument is pasted after FROM, so it may be a bare table name or a table name followed by
  // a WHERE clause.
  static int Contar(const std::string& sql) {
    return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM " + sql)->FieldByName("N")->AsInteger();
  }
  // The run's employees: contracts 1 and 2 of company 1.
  void Funcionarios() {
    c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
    c.FcurFuncionario->AddField("ORDEMCALCULO", pl::ftInteger);
    c.FcurFuncionario->AddField("CODIGOEMPRESA", pl::ftInteger);
    c.FcurFuncionario->AddField("CODIGOFUNCCONTR", pl::ftInteger);
    c.FcurFuncionario->CreateDataSet();
    // Values follow the order of the AddField calls: calculation order 0, company 1, then the
    // contract. Contract 3 is deliberately absent, which is what makes its provisions survive.
    c.FcurFuncionario->AppendRecord({0, 1, 1});
    c.FcurFuncionario->AppendRecord({0, 1, 2});
  }
  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c;
};

// Provisions of March for contracts 1 to 3 and of February for contract 1.
TEST_P(CasosRemocaoProvisao, ProvisaoDaCompetenciaSoDosFuncionariosDoCalculo) {
  for (const char* tabela : {"PROVISAO13", "PROVISAOFERIAS"}) {
    // Only PROVISAOFERIAS takes a DATAINICIAL here, so the column, its placeholder and its value
    // are added together. Values are bound in the order in which the placeholders first appear:
    // :F, :C, :I.
    const std::string dataInicial = std::string(tabela) == "PROVISAOFERIAS" ? ", DATAINICIAL" : "";
    const std::string valorData = dataInicial.empty() ? "" : ", :I";
    for (int contrato : {1, 2, 3})
      Sql(std::string("INSERT INTO ") + tabela + " (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET" + dataInicial +
              ", MES) VALUES (1, :F, :C" + valorData + ", 10)",
          dataInicial.empty() ? pl::Variant({contrato, D(2024, 3, 1)})
                              : pl::Variant({contrato, D(2024, 3, 1), D(2023, 6, 1)}));
    Sql(std::string("INSERT INTO ") + tabela + " (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET" + dataInicial +
            ", MES) VALUES (1, 1, :C" + valorData + ", 10)",
        dataInicial.empty() ? pl::Variant({D(2024, 2, 1)}) : pl::Variant({D(2024, 2, 1), D(2023, 6, 1)}));
  }
  // This row shares company, contract and competence with the March provision of contract 1 and
  // has to disappear together with it.
  Sql("INSERT INTO PROVISAO13RAT (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SEQ, CODIGOCENTROCUSTO) VALUES (1, 1, :C, 1, 5)",
      pl::Variant({D(2024, 3, 1)}));
  Funcionarios();

  // The cases run in sequence on the same rows, so the expected counts accumulate. Each table
  // starts with 4 rows, three of March and one of February. The second case removes the vacation
  // rows of contracts 1 and 2 for March, leaving 2, and the third does the same to PROVISAO13.
  // Reordering the cases would change the expectations.
  struct {
    const char* nome;
    int tipo;
    bool antiga;
    int restam13;
    int restamFerias;
  } casos[] = {
      {"férias sem a provisão antiga: nada", 71, false, 4, 4},
      {"férias com a provisão antiga", 71, true, 4, 2},
      {"13º em dezembro (tipo 1)", 1, false, 2, 2},
      {"13º nos outros meses (tipo 21)", 21, false, 2, 2},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    pl::nDMConexao()->StartTransaction(1);
    DeletarProvisao(c, caso.antiga);
    pl::nDMConexao()->Commit(1);
    EXPECT_EQ(Contar("PROVISAO13"), caso.restam13);
    EXPECT_EQ(Contar("PROVISAOFERIAS"), caso.restamFerias);
  }
  EXPECT_EQ(Contar("PROVISAO13RAT"), 0);
  // Contract 3 and February stay.
  EXPECT_EQ(Contar("PROVISAO13 WHERE CODIGOFUNCCONTR = 3"), 1);
  EXPECT_EQ(Contar("PROVISAO13 WHERE COMPET < '2024-03-01'"), 1);
}

// However long the transaction has been open, the removal commits nothing
// by itself: the caller's rollback brings every provision back.
TEST_P(CasosRemocaoProvisao, RemocaoSemCommitPorTempo) {
  for (int contrato : {1, 2})
    Sql("INSERT INTO PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET) VALUES (1, :F, :C)",
        pl::Variant({contrato, D(2024, 3, 1)}));
  Funcionarios();
  c.FCodigoTipoCalc = 21;
  auto con = pl::nDMConexao();
  // With a limit of zero, any time spent in the transaction already counts as too long, so a
  // removal that committed by elapsed time would do so here.
  con->TempoForceCommitStartTransactionLimite = 0;
  con->StartTransaction(1);
  DeletarProvisao(c, false);
  // The deletion is visible inside the open transaction. The two inserts were made before it
  // began, so the rollback undoes only the deletion and the count returns to 2.
  EXPECT_EQ(Contar("PROVISAO13"), 0);
  con->RollBack(1);
  EXPECT_EQ(Contar("PROVISAO13"), 2);
}

// Three sets of rows are planted: contract 1 with sequences 1 and 2, and contract 5 with sequence
// 1. Only contract 1, sequence 2 is selected, so each table keyed by the sequence must lose
// exactly one row. The vacation discounts carry no sequence and depend on the calculation period
// instead, hence the two calls.
TEST_P(CasosRemocaoProvisao, ResilicaoRemoveOsDadosDaSuaSequencia) {
  // Resilições 1 and 2 of contract 1, and resilição 1 of contract 5 (outside the run).
  for (int contrato : {1, 5}) {
    for (int seq : {1, 2}) {
      if (contrato == 5 && seq == 2) continue;
      const pl::Variant v({contrato, seq});
      Sql("INSERT INTO RESILICAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO) VALUES (1, :F, :S, 10)", v);
      Sql("INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ORIGEMIRRF, RESILICAOSEQ) "
          "VALUES (1, :F, :S, 15, :S)",
          v);
      // The key is contract times ten plus sequence, giving 11, 12 and 51, so no two rows collide.
      // CALCULOPROF uses the same values as its SEQ. A placeholder used twice in a statement, such
      // as :S above, takes a single value.
      Sql("INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOMOVIMENTO, RESILICAOSEQ) "
          "VALUES (:K, 1, :F, 15, :S)",
          pl::Variant({contrato * 10 + seq, contrato, seq}));
      Sql("INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, CODIGOPROFTIPOAULA, "
          "RESILICAOSEQ) VALUES (1, :F, :K, 10, 1, :S)",
          pl::Variant({contrato, contrato * 10 + seq, seq}));
    }
    Sql("INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS, CODIGOEVENTO, CODIGOPERCALCULO) VALUES (1, :F, :D, :D, 1, 10, 3)",
        pl::Variant({contrato, D(2023, 6, 1)}));
  }
  // An IRRF row of a monthly payroll with the same sequence stays.
  Sql("INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ORIGEMIRRF) VALUES (1, 1, 9, 1)");
  c.FCodigoTipoCalc = 60;
  c.FFuncs = "1..4";
  c.curRescisao = std::make_unique<pl::TnClientDataSet>();
  c.curRescisao->AddField("CODIGOEMPRESA", pl::ftInteger);
  c.curRescisao->AddField("CODIGOFUNCCONTR", pl::ftInteger);
  c.curRescisao->AddField("SEQ", pl::ftInteger);
  c.curRescisao->CreateDataSet();
  // This row names company 1, contract 1, sequence 2 as the one to remove. Sequence 1 of the same
  // contract must stay.
  c.curRescisao->AppendRecord({1, 1, 2});

  // Without a monthly period containing 31 March the vacation discounts stay.
  pl::nDMConexao()->StartTransaction(1);
  DeletarResilicao(c);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar("RESILICAOEVENTO"), 2);
  EXPECT_EQ(Contar("RESILICAOEVENTO WHERE CODIGOFUNCCONTR = 1 AND SEQ = 2"), 0);
  // Four rows were inserted, three with a RESILICAOSEQ and one without. Only the one for contract
  // 1, sequence 2 goes.
  EXPECT_EQ(Contar("IRRFFOLHA"), 3);
  EXPECT_EQ(Contar("DEBITOFOLHA"), 2);
  EXPECT_EQ(Contar("CALCULOPROF"), 2);
  EXPECT_EQ(Contar("FERIASEVDCTO"), 2);
  // The removal itself fills this cursor. When no period matches it is still created, but empty,
  // and the vacation discounts are left alone.
  ASSERT_NE(c.CurPerCalcFerResc, nullptr);
  EXPECT_TRUE(c.CurPerCalcFerResc->IsEmpty());

  // With the March period (3) the contract's discounts of that period go.
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA) VALUES (1, 3, 1, :C, :I, :F)",
      pl::Variant({D(2024, 3, 1), D(2024, 3, 1), D(2024, 3, 31)}));
  pl::nDMConexao()->StartTransaction(1);
  // The rows keyed by sequence are already gone, so the second call only has the discounts of
  // contract 1 in period 3 left to remove. Contract 5 has a discount in the same period but lies
  // outside the selection 1..4.
  DeletarResilicao(c);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar("FERIASEVDCTO"), 1);
  EXPECT_EQ(Contar("FERIASEVDCTO WHERE CODIGOFUNCCONTR = 5"), 1);
  EXPECT_EQ(c.CurPerCalcFerResc->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
}

TEST_P(CasosRemocaoProvisao, ResilicaoDeMaisDeUmaEmpresaRecusada) {
  // The dataset exists but has no fields or rows, so the refusal expected below has to come from
  // the company selection.
  c.curRescisao = std::make_unique<pl::TnClientDataSet>();
  for (const char* empresas : {"1;2", "1..3", "1 or 1=1", ""}) {
    c.FEmpresas = empresas;
    try {
      DeletarResilicao(c);
      // Reached only if no exception was thrown. It records the failure with the selection in
      // question and lets the loop try the remaining ones.
      ADD_FAILURE() << empresas;
    } catch (const pl::Exception& e) {
      EXPECT_EQ(std::string(e.what()),
                "Remoção dos dados da resilição. Erro: \r\nO cálculo não está preparado para receber mais de uma "
                "empresa. Comunique o Suporte.")
          << empresas;
    }
  }
}

// Contracts 1 to 3 of run 77: 1 discounts in March, 2 in April, 3 in March
// but already has one in the year; contract 4 discounts in March but is not
// in the run.
TEST_P(CasosRemocaoProvisao, ContribuicaoSindicalDaCompetencia) {
  // Contract 4 gets a union entry identical to that of contract 3 but no CLCFOLHA row, so only
  // membership in run 77 keeps it out.
  for (int contrato : {1, 2, 3, 4}) {
    if (contrato < 4)
      Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (77, 1, :F)",
          pl::Variant({contrato}));
    Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, DESCCONTRIBSIND, "
        "MESCONTRIBSIND) VALUES (1, :F, :D, 1, '1', :M)",
        pl::Variant({contrato, D(2020, 1, 1), contrato == 2 ? 4 : 3}));
  }
  // Contract 1 stops discounting only after the period: the entry in force
  // at its end decides.
  Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, DESCCONTRIBSIND, "
      "MESCONTRIBSIND) VALUES (1, 1, :D, 1, '0', 3)",
      pl::Variant({D(2024, 4, 1)}));
  Sql("INSERT INTO CALCCONTRSIND (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET) VALUES (1, 3, :C)", pl::Variant({D(2024, 1, 1)}));
  c.FCodigoTipoCalc = 1;
  pl::nDMConexao()->StartTransaction(1);
  InserirCalcContrSind(c, 77);
  InserirCalcContrSind(c, 77);  // a second run inserts nothing more
  pl::nDMConexao()->Commit(1);
  auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, COMPET FROM CALCCONTRSIND ORDER BY CODIGOFUNCCONTR, COMPET");
  // One row is new, contract 1 for March. The other is the January row of contract 3 that was
  // there before.
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("COMPET")->AsDateTime(), pl::EncodeDate(2024, 3, 1));
  ds->Next();
  EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 3);
  EXPECT_EQ(ds->FieldByName("COMPET")->AsDateTime(), pl::EncodeDate(2024, 1, 1));
}

// The run's contributions of the competence go, then those the competence
// paid are released (of the run's contracts only); nothing in a run that
// does not calculate them.
TEST_P(CasosRemocaoProvisao, RemocaoDaContribuicaoSindicalDaCompetencia) {
  // Four rows result: February and March for each of the two contracts.
  for (int contrato : {1, 2})
    for (int mes : {2, 3})
      Sql("INSERT INTO CALCCONTRSIND (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET) VALUES (1, :F, :C)",
          pl::Variant({contrato, D(2024, mes, 1)}));
  // The February contributions were paid in March.
  Sql("UPDATE CALCCONTRSIND SET COMPETPGTO = :P WHERE COMPET = :C", pl::Variant({D(2024, 3, 1), D(2024, 2, 1)}));
  c.FFuncs = "1";
  pl::nDMConexao()->StartTransaction(1);
  // The flag is false, so nothing may change: all four rows stay and both February rows keep their
  // payment competence.
  DeletarAtualizarCalcContrSind(c, false);
  EXPECT_EQ(Contar("CALCCONTRSIND"), 4);
  EXPECT_EQ(Contar("CALCCONTRSIND WHERE COMPETPGTO IS NOT NULL"), 2);
  // For contract 1 the March row is deleted, leaving 3, and the February row stays but loses its
  // payment competence. Contract 2 is not in FFuncs and keeps both rows as they were.
  DeletarAtualizarCalcContrSind(c, true);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar("CALCCONTRSIND"), 3);
  EXPECT_EQ(Contar("CALCCONTRSIND WHERE CODIGOFUNCCONTR = 1 AND COMPET = '2024-03-01'"), 0);
  EXPECT_EQ(Contar("CALCCONTRSIND WHERE CODIGOFUNCCONTR = 1 AND COMPETPGTO IS NOT NULL"), 0);
  EXPECT_EQ(Contar("CALCCONTRSIND WHERE CODIGOFUNCCONTR = 2 AND COMPETPGTO = '2024-03-01'"), 1);
}

}  // namespace teste
