/*
 * Drives the provision's recording through a test subclass whose month and adjustment values the
 * test can set itself, so the checks bear on the split, the transaction and the dismissal flags.
 * SetUp fixes contract 10 in May 2024, and Provisao() hands the calculation one insert statement
 * for the provision row and one for the shares. IniciarProvisao settles the flags, then Calcular
 * runs the steps and records the rows. The container c is shared by the helpers and the provision,
 * so events, shares and the dismissal date are set there before the calculation starts.
 */
#pragma once
// The classic provision against a database: the provision row and its share
// rows recorded in one transaction, undone together when a row fails, and
// the employee's complementary termination read from RESCISAO; run
// unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/tests/support/ProvisaoClassicaApoio.h"

namespace teste {

class CasosProvisaoClassica : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 10;
    c.FCodigoTipoCalc = 70;
    c.FCompet = pl::EncodeDate(2024, 5, 1);
    c.FDataInicial = pl::EncodeDate(2024, 5, 1);
    c.FDataFinal = pl::EncodeDate(2024, 5, 31);
  }
  void TearDown() override {
    // Same order as the dependencies: the provision with its two insert statements, then the
    // connection, then the database.
    prov_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  // A 13th-salary provision recording into PROVISAO13 and PROVISAO13RAT.
  teste_provisao::TProvisaoTeste& Provisao() {
    prov_ = std::make_unique<teste_provisao::TProvisaoTeste>(c, parametros_, cp13Sal);
    // Both statements use the same parameter number for the same value: P0 to P2 for company,
    // contract and competence, P13 for MES and P12 for AJUSTE. Only the share statement takes P4
    // and P5, its sequence and cost centre. A number changed in one statement alone would put
    // another value in that column.
    prov_->Modelos(std::make_unique<pl::TnDMClientDataSet>(
                       "insert into PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, MES, AJUSTE, MESINSS, "
                       "AJUSTEINSS, MESFGTS, AJUSTEFGTS, MESPIS, AJUSTEPIS) values (:P0, :P1, :P2, :P13, :P12, :P20, "
                       ":P19, :P25, :P24, :P31, :P30)"),
                   std::make_unique<pl::TnDMClientDataSet>(
                       "insert into PROVISAO13RAT (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SEQ, CODIGOCENTROCUSTO, MES, "
                       "AJUSTE) values (:P0, :P1, :P2, :P4, :P5, :P13, :P12)"));
    return *prov_;
  }
  void Evento(int codigo, const std::string& estrut, double valor) {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(codigo, e, true);
    e->CodigoEstrut = estrut;
    e->TipoEvento = 1;
    e->Valor = valor;
  }
  // The share belongs to a cost centre only; the other codes stay 0.
  void Rateio(int codigo, double cc, double valor) { c.EncontrarRateio(codigo, cc, 0, 0)->Valor = valor; }
  // The tests pass 1 for the normal termination and 2 for the complementary one, which may share a
  // termination date and differ in the payment date.
  static void Rescisao(int complementar, pl::TDateTime dataResc, pl::TDateTime pgto) {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC) "
        "values (1, 10, :C, :R, :P)",
        pl::VarArrayOf({complementar, pl::Variant::FromDate(dataResc), pl::Variant::FromDate(pgto)}));
    t.Commit();
  }
  static std::unique_ptr<pl::TnClientDataSet> Linhas(const std::string& tabela, const std::string& ordem) {
    // Table and column names cannot be bound as parameters, hence the concatenation; the order
    // matters because callers compare rows by position.
    return pl::ExecutarSQL("select * from " + tabela + " order by " + ordem);
  }

  TCalculoContainer c;
  std::unique_ptr<pl::TBancoTeste> db_;
  pl::TParams parametros_ = teste_provisao::ParametrosInsercao();
  std::unique_ptr<teste_provisao::TProvisaoTeste> prov_;
};

// The event's 1200 only sets the weights here: cost centre 1 has 400 of it, one third, and cost
// centre 2 has 800, two thirds. The month of 100 and the adjustment of 30 come from the test.
TEST_P(CasosProvisaoClassica, GravaALinhaEAsCotasDoFuncionario) {
  Evento(100, "01.01.01", 1200);
  Rateio(100, 1, 400);
  Rateio(100, 2, 800);
  teste_provisao::TProvisaoTeste& p = Provisao();
  p.mes = 100;
  p.ajuste = 30;
  p.IniciarProvisao("Provisao", 2, "");
  p.Calcular();

  auto prov = Linhas("PROVISAO13", "CODIGOFUNCCONTR");
  ASSERT_EQ(prov->RecordCount(), 1);
  EXPECT_EQ(prov->FieldByName("COMPET")->AsDateTime(), pl::EncodeDate(2024, 5, 1));
  EXPECT_DOUBLE_EQ(prov->FieldByName("MES")->AsFloat(), 100);
  EXPECT_DOUBLE_EQ(prov->FieldByName("AJUSTE")->AsFloat(), 30);
  auto cotas = Linhas("PROVISAO13RAT", "CODIGOCENTROCUSTO");
  ASSERT_EQ(cotas->RecordCount(), 2);
  // Shares are rounded to cents: 100 x 400 / 1200 gives 33.33 and 100 x 800 / 1200 gives 66.67,
  // which still add up to 100; the adjustment of 30 splits into 10 and 20.
  const double mes[] = {33.33, 66.67}, ajuste[] = {10, 20};
  for (int i = 0; i < 2; ++i, cotas->Next()) {
    EXPECT_EQ(cotas->FieldByName("CODIGOCENTROCUSTO")->AsInteger(), i + 1);
    EXPECT_DOUBLE_EQ(cotas->FieldByName("MES")->AsFloat(), mes[i]);
    EXPECT_DOUBLE_EQ(cotas->FieldByName("AJUSTE")->AsFloat(), ajuste[i]);
  }
}

// A share row that cannot be recorded undoes the employee's provision row
// and his other shares; what was stored before stays.
TEST_P(CasosProvisaoClassica, FalhaNumaCotaDesfazOFuncionario) {
  {
    // This row takes sequence 2 of the same contract and competence, the place the second share
    // will want, so the failure comes after the provision row and the first share were written. It
    // is committed in its own block, before Calcular, so that undoing the employee cannot take it
    // away.
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "insert into PROVISAO13RAT (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SEQ, CODIGOCENTROCUSTO, MES, AJUSTE) "
        "values (1, 10, :C, 2, 2, 5, 0)",
        pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2024, 5, 1))}));
    t.Commit();
  }
  Evento(100, "01.01.01", 1200);
  Rateio(100, 1, 400);
  Rateio(100, 2, 800);
  teste_provisao::TProvisaoTeste& p = Provisao();
  p.mes = 100;
  p.IniciarProvisao("Provisao", 2, "");
  EXPECT_ANY_THROW(p.Calcular());
  EXPECT_EQ(Linhas("PROVISAO13", "CODIGOFUNCCONTR")->RecordCount(), 0);
  auto cotas = Linhas("PROVISAO13RAT", "CODIGOCENTROCUSTO");
  ASSERT_EQ(cotas->RecordCount(), 1);
  // The MES of 5 shows that the row left is the seeded one and not a share of 33.33 or 66.67.
  EXPECT_DOUBLE_EQ(cotas->FieldByName("MES")->AsFloat(), 5);
}

// The termination and a complementary termination paid in the period decide
// the dismissal flags and which totals the provision runs.
TEST_P(CasosProvisaoClassica, RescisaoComplementarNoPeriodo) {
  struct Caso {
    const char* nome;
    pl::TDateTime dataResc, pgtoNormal, pgtoCompl;  // pgtoCompl 0: none
    bool funcDem, normComplMesDif, competRescCompl;
    std::vector<std::string> passos;
  };
  // These steps run unless a complementary termination falls in the period; then TotaisRescCompl
  // stands in for all of them but AjusteAvos.
  const std::vector<std::string> normal = {"Totais", "Diferencas", "Saldos", "Ajustes", "AjusteAvos"};
  const Caso casos[] = {
      {"demitido no mês", pl::EncodeDate(2024, 5, 20), pl::EncodeDate(2024, 5, 25), 0, true, false, false, normal},
      {"complementar paga no mês, rescisão antes", pl::EncodeDate(2024, 4, 20), pl::EncodeDate(2024, 4, 25),
       pl::EncodeDate(2024, 5, 10), true, true, true, {"TotaisRescCompl", "AjusteAvos"}},
      {"complementar paga depois", pl::EncodeDate(2024, 4, 20), pl::EncodeDate(2024, 4, 25),
       pl::EncodeDate(2024, 6, 10), false, false, false, normal},
  };
  for (const auto& k : casos) {
    // Rows of the case before must go: the complementary termination paid on 10 May would
    // otherwise still count in the third case.
    pl::ExecutarSQLDireto("delete from RESCISAO");
    Rescisao(1, k.dataResc, k.pgtoNormal);
    if (k.pgtoCompl > 0) Rescisao(2, k.dataResc, k.pgtoCompl);
    // The dismissal date is given twice, in RESCISAO and in the container, and the two must agree.
    c.FDataDemFunc = k.dataResc;
    teste_provisao::TProvisaoTeste& p = Provisao();
    p.IniciarProvisao("Provisao", 2, "");
    // The flags are read before Calcular because IniciarProvisao already decides them. In the
    // second case the employee counts as dismissed although he left in April, since the
    // complementary payment of 10 May lies within the period; paid on 10 June, it changes nothing.
    EXPECT_EQ(p.FFuncDem, k.funcDem) << k.nome;
    EXPECT_EQ(p.FFuncDemNormComplMesDif, k.normComplMesDif) << k.nome;
    EXPECT_EQ(p.FCompetRescCompl, k.competRescCompl) << k.nome;
    p.Calcular();
    EXPECT_EQ(p.passos, k.passos) << k.nome;
    // Every case records the same contract and competence, so the row is removed to make room for
    // the next one.
    pl::ExecutarSQLDireto("delete from PROVISAO13");
  }
}

}  // namespace teste
