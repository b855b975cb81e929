/*
 * Parameterized tests that fill a test database by SQL and check what TDadosRescisao answers from
 * it: the payment date, whether a termination may be calculated and which calculation receives it.
 * The fixture seeds one schedule with its holidays; the test bodies add periods, eSocial rows or
 * an agreement source and build a new TDadosRescisao for each state. Nothing runs until an
 * including program instantiates the suite with a database type. Since the test bodies are defined
 * here, including this from two source files of one program would give duplicate definitions at
 * link time.
 */
#pragma once
// The payment date of a termination and the checks before calculating it,
// against a database; shared by the Firebird and the PostgreSQL programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/services/termination/DadosRescisao.h"

namespace teste {

class CasosDadosRescisao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp, so Abrir is not reached with a null db_. The test body is
    // skipped too, but TearDown still runs.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::eSocialMox().AtualizarEmpresas();
    // Contract 1 of company 1 works on schedule 3, whose own holiday table is 7.
    Sql("INSERT INTO ESCALA (CODIGOESCALA, TABELAFERIADO, CODIGOTABFERIADO) VALUES (3, 1, 7)");
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, :D, 3)",
        {D(2020, 1, 1)});
    // A Wednesday and a Friday: only table 7 makes them non-working, and the expected dates below
    // rely on that.
    for (pl::Variant f : {D(2025, 3, 19), D(2025, 5, 9)})
      Sql("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (7, :D)", {f});
  }
  // Also runs after a skip, when db_ is null. The agreement source goes first because it may refer
  // to a local of the finished test body; the connection is closed before the database object is
  // destroyed.
  void TearDown() override {
    SetFonteCCT({});
    pl::eSocialMox().AtualizarEmpresas();
    pl::FecharConexao();
    db_.reset();
  }
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& s, std::initializer_list<pl::Variant> v = {}) {
    pl::ExecutarSQLDireto(s, v.size() ? pl::Variant(v) : pl::Variant());
  }
  // A period of company 1 with contract 9 calculated in it.
  static void Periodo(int codigo, int tipo, pl::Variant compet, pl::Variant ini, pl::Variant fim,
                      const char* fechado = "0") {
    // Six values serve seven placeholders: :F appears twice, so the payment date equals the last
    // day of the period.
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO, FECHADO) VALUES (1, :P, :T, :C, :I, :F, :F, :X)",
        {codigo, tipo, compet, ini, fim, fechado});
    // The tests terminate contract 1, so these periods affect it through another contract of the
    // same company.
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 9, :P)", {codigo});
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosDadosRescisao, DataDePagamentoSemConvencao) {
  struct Caso {
    pl::TDateTime resc, esperado;
    const char* oque;
  } casos[] = {
      {pl::EncodeDate(2025, 3, 3), pl::EncodeDate(2025, 3, 12), "termination + 9 on a working day"},
      {pl::EncodeDate(2025, 3, 13), pl::EncodeDate(2025, 3, 21), "Saturday start moves back to Friday"},
      {pl::EncodeDate(2025, 3, 14), pl::EncodeDate(2025, 3, 21), "Sunday start moves back to Friday"},
      {pl::EncodeDate(2025, 3, 10), pl::EncodeDate(2025, 3, 18), "start on a holiday of the schedule's table"},
      {pl::EncodeDate(2025, 3, 28), pl::EncodeDate(2025, 4, 4), "next month, before its fifth working day"},
      {pl::EncodeDate(2025, 3, 31), pl::EncodeDate(2025, 4, 4), "next month, moved back from the fifth working day"},
  };
  // The start is the termination + 9 days, moved back to a working day: 10 March gives the holiday
  // of the 19th, so the 18th. In the next month the fifth working day is the limit: 31 March gives
  // 9 April, limited to Saturday the 5th (Saturdays count), then moved back to Friday the 4th.
  for (const Caso& c : casos) {
    TDadosRescisao r(1, 1, 0, 0, 1, c.resc, false);
    EXPECT_EQ(r.CodigoTabFeriado(), 7);
    EXPECT_EQ(r.CalcularDataPgtoResc(), c.esperado) << c.oque;
  }
}

TEST_P(CasosDadosRescisao, DataDePagamentoComConvencao) {
  TnCCT cct;
  // The source returns a pointer to the captured local, so each assignment to cct in the loop
  // changes the agreement without registering the source again.
  SetFonteCCT([&](int, int, int, pl::TDateTime) { return &cct; });
  struct Caso {
    int dias, tipo, inicio;
    pl::TDateTime resc, esperado;
    const char* oque;
  } casos[] = {
      {15, 1, 1, pl::EncodeDate(2025, 3, 3), pl::EncodeDate(2025, 3, 12), "15 days count as 10; option 1: +9"},
      {10, 1, 2, pl::EncodeDate(2025, 3, 3), pl::EncodeDate(2025, 3, 13), "option 2: +10"},
      {10, 1, 0, pl::EncodeDate(2025, 3, 3), pl::EncodeDate(2025, 3, 13), "option 0: +10"},
      {10, 2, 1, pl::EncodeDate(2025, 3, 13), pl::EncodeDate(2025, 3, 24), "working days: Saturday forward to Monday"},
      {10, 1, 1, pl::EncodeDate(2025, 3, 10), pl::EncodeDate(2025, 3, 20), "holiday, searched forward"},
      {10, 2, 1, pl::EncodeDate(2025, 4, 30), pl::EncodeDate(2025, 5, 6),
       "Friday holiday, Monday after the fifth working day of May"},
  };
  // With an agreement the search goes forward: 13 March + 9 is Saturday the 22nd, so Monday the
  // 24th. The fifth working day still limits it: 30 April + 9 is the holiday of 9 May, but the
  // result is 6 May, the fifth day from 1 May with Saturdays counted.
  for (const Caso& c : casos) {
    cct = TnCCT{c.dias, c.tipo, c.inicio};
    TDadosRescisao r(1, 1, 0, 0, 1, c.resc, false);
    EXPECT_EQ(r.CalcularDataPgtoResc(), c.esperado) << c.oque;
  }
}

TEST_P(CasosDadosRescisao, SemFonteNaoHaInformacaoDeConvencao) {
  EXPECT_EQ(ObterInformacoesCCT(1, 1, 0, pl::EncodeDate(2025, 3, 3)), nullptr);
  TDadosRescisao vazio(0, 0, 0, 0, 0, 0, false);
  EXPECT_EQ(vazio.CodigoEmpresa(), 0);
  EXPECT_EQ(vazio.CodigoTabFeriado(), 0);
}

TEST_P(CasosDadosRescisao, PodeCalcularECriarCalculo) {
  const pl::TDateTime resc = pl::EncodeDate(2025, 3, 20);
  {  // nothing calculated: yes, and no monthly calculation to redo
    // The fourth argument is the termination's own period, 0 while it has none; the fifth is the
    // termination type.
    TDadosRescisao r(1, 1, 0, 0, 1, resc, false);
    EXPECT_TRUE(r.PodeCalcular());
    EXPECT_FALSE(r.CriarCalculo());
    EXPECT_FALSE(r.RecalcularCompetAtual());
    EXPECT_EQ(r.CalculoNormal(), nullptr);
  }
  Periodo(1, 1, D(2025, 3, 1), D(2025, 3, 1), D(2025, 3, 31));
  {  // the month of the termination is the latest monthly calculation: redo it
    TDadosRescisao r(1, 1, 0, 0, 1, resc, false);
    EXPECT_TRUE(r.PodeCalcular());
    EXPECT_TRUE(r.RecalcularCompetAtual());
    EXPECT_EQ(r.Compet(), pl::EncodeDate(2025, 3, 1));
    EXPECT_TRUE(r.CriarCalculo());
    // Fatal on null, because the next checks dereference the pointer.
    ASSERT_NE(r.CalculoNormal(), nullptr);
    EXPECT_EQ(r.CalculoNormal()->CodigoPerCalculo, 1);
    // The calculation is for the terminated contract, not for contract 9, which the period already
    // holds.
    EXPECT_EQ(r.CalculoNormal()->Funcs, "1");
  }
  Periodo(2, 1, D(2025, 4, 1), D(2025, 4, 1), D(2025, 4, 30));
  {  // a later month was calculated
    TDadosRescisao r(1, 1, 0, 0, 1, resc, false);
    EXPECT_FALSE(r.PodeCalcular());
    EXPECT_FALSE(r.RecalcularCompetAtual());
  }
  // The termination's own period: closed or open, outside eSocial.
  Sql("DELETE FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 2");
  // Period 2 keeps its own row, but without a contract in it no longer blocks the termination.
  // Periods 5 and 6 differ only in being closed or open.
  Periodo(5, 60, D(2025, 3, 1), D(2025, 3, 1), D(2025, 3, 31), "1");
  Periodo(6, 60, D(2025, 3, 1), D(2025, 3, 1), D(2025, 3, 31));
  EXPECT_FALSE(TDadosRescisao(1, 1, 0, 5, 1, resc, false).PodeCalcular());
  TDadosRescisao aberto(1, 1, 0, 6, 1, resc, false);
  EXPECT_TRUE(aberto.PodeCalcular());
  EXPECT_TRUE(aberto.CriarCalculo());
  // The termination's own period wins over monthly period 1, though both are of March.
  EXPECT_EQ(aberto.CalculoNormal()->CodigoPerCalculo, 6);
}

TEST_P(CasosDadosRescisao, PodeCalcularNoAmbienteDoeSocial) {
  const pl::TDateTime resc = pl::EncodeDate(2025, 3, 20);
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, INDOPCCP, "
      "DESNONERAFOLHA, VERSAOLEIAUTEESOCIAL, MATRIZ, GEROUINICIAIS) VALUES (1, :D, 1, 3, 99, 1, 1, 1, 'S', '0')",
      {D(2020, 1, 1)});
  // SetUp refreshed the companies before this configuration row existed, so they must be refreshed
  // again for eSocial to apply to company 1.
  pl::eSocialMox().AtualizarEmpresas();
  Periodo(5, 60, D(2025, 3, 1), D(2025, 3, 1), D(2025, 3, 31), "1");  // closed, but eSocial decides
  EXPECT_TRUE(TDadosRescisao(1, 1, 0, 5, 1, resc, false).PodeCalcular());
  // The assessment period of March closed.
  Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO) "
      "VALUES (1, 11, 'S-1299', 8, 1)");
  // Code 11 ties this row to the transaction above, and COMPET places the closing in March, the
  // month of the termination.
  Sql("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "
      "VALUES (1, 11, :C, 1)",
      {D(2025, 3, 1)});
  EXPECT_FALSE(TDadosRescisao(1, 1, 0, 5, 1, resc, false).PodeCalcular());
  // Termination type 5 does not ask eSocial: the closed period refuses it.
  EXPECT_FALSE(TDadosRescisao(1, 1, 0, 5, 5, resc, false).PodeCalcular());
}

}  // namespace teste
