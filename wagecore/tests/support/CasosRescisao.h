/*
 * A fixed payroll scenario of two contracts and three terminations is written to the database, and
 * the calculation object is then asked to open its termination cursors over it. Calculo() prepares
 * a run for a given calculation type, contract selection and complement; the tests then call
 * either FiltrarMovimentoRescisao, which opens the whole group of cursors, or SQLRescisao, which
 * is used for the termination cursor alone, and read the results from the container. Most
 * expectations compare column positions, because the calculation reads these cursors by index.
 * Every expected row derives from the data planted in SetUp, so a change there affects several
 * tests.
 */
#pragma once
// Termination cursors of the calculation run on a fresh database: the
// termination rows read by position, the periods they integrate into, the
// complementary-termination cursors, the overdue receipts and the movement.
// Instantiated per database by the test programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Turns a calendar date into a Variant ready for binding as an SQL parameter. It is inline because
// a header may be included in several translation units.
inline pl::Variant DataRescisao(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

class CasosRescisao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // Builds the scenario on top of the factory's standard one for March 2024. When the database
  // kind is not configured the test is skipped before anything is inserted, and TearDown still
  // runs.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
    // One event per row to be planted later: 901 to 903 for the termination movement, 950 and 951
    // for the calculated events. Distinct codes show which row a cursor returned.
    for (const auto& [codigo, estrutura] : std::vector<std::pair<int, std::string>>{
             {901, "03.01.90"}, {902, "03.01.91"}, {903, "03.01.92"}, {950, "01.03.16"}, {951, "01.03.17"}}) {
      teste::TEventoTeste e;
      e.Codigo = codigo;
      e.Estrutura = estrutura;
      e.Descricao = "Evento " + std::to_string(codigo);
      e.TiposCalc = {60, 61};
      fab_.Evento(e);
    }
    // The two causes have opposite flags: 7 issues the guide and is not just cause, 8 is the
    // reverse. Both terminations of contract 1 use cause 7, so a difference between them in the
    // guide column can only come from the kind of termination.
    Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC, JUSTACAUSA) VALUES (7, 'Sem justa causa', '1', '0')");
    Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC, JUSTACAUSA) VALUES (8, 'Justa causa', '0', '1')");
    // Contract 1: the termination of March and a complement paid in April
    // (kind 4, no FGTS guide of its own) recorded under period 3.
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
        "CODIGOCAUSA, DIASPGTOMES, DIASAVISOPREVIO, DIASAVISOREAVIDO, DIASESTABILIDADE, DATAAVISOPREVIO, FGTSMESANT, "
        "PERCMULTAFGTS, PAGA13MENOSANO, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS, "
        "FIMANTECIPADO, DIASPROJECAOAVISO) "
        "VALUES (1, 1, 1, :R, :P, 1, 7, 20, 33, 2, 5, :A, 2, 40, '1', '1', 3, 1, 0, 'N', 36)",
        pl::VarArrayOf({DataRescisao(2024, 3, 20), DataRescisao(2024, 3, 25), DataRescisao(2024, 3, 1)}));
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
        "CODIGOCAUSA, DIASPGTOMES, CODIGOPERCALCULO) VALUES (1, 1, 2, :R, :P, 4, 7, 20, 3)",
        pl::VarArrayOf({DataRescisao(2024, 3, 20), DataRescisao(2024, 4, 10)}));
    // Contract 2 leaves the notice days and most other columns out of the insert. The tests expect
    // its notice days to read as 0.
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
        "CODIGOCAUSA, DIASPGTOMES) VALUES (1, 2, 1, :R, :P, 1, 8, 5)",
        pl::VarArrayOf({DataRescisao(2024, 3, 5), DataRescisao(2024, 3, 15)}));
    Sql("INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, 1, 1, 901, 100)");
    Sql("INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, 1, 2, 902, 50)");
    Sql("INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, 2, 1, 903, 70)");
    // Periods: 1 March (the scenario's), 2 April, 3 the complement's, 10 a
    // grouping period and 11 a collective-agreement complement under it.
    for (const auto& [codigo, tipo, compet] : std::vector<std::tuple<int, int, pl::TDateTime>>{
             {2, 1, pl::EncodeDate(2024, 4, 1)},
             {3, 61, pl::EncodeDate(2024, 4, 1)},
             {10, 1, pl::EncodeDate(2024, 2, 1)},
             {11, 7, pl::EncodeDate(2024, 2, 1)}}) {
      teste::TPeriodoTeste p;
      p.Codigo = codigo;
      p.TipoCalc = tipo;
      p.Compet = compet;
      fab_.Periodo(p);
    }
    // Period 3, where the complement of contract 1 is recorded, and period 11 share grouping
    // period 10. That common parent is the link through which the complement reaches the events of
    // period 11.
    Sql("UPDATE PERIODOCALCULO SET CODIGOEMPRESAAGRUPADOR = 1, CODIGOPERCALCULOAGRUPADOR = 10 "
        "WHERE CODIGOPERCALCULO IN (3, 11)");
    Sql("UPDATE PERIODOCALCULO SET TIPODCTOCOMPL = 3 WHERE CODIGOPERCALCULO = 11");
    // Contract 1 takes part in the March and April periods, so its termination can integrate into
    // 1 and its complement into 2.
    for (int periodo : {1, 2})
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 1, :P)",
          pl::Variant(periodo));
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 2, 1)");
    // Event 950 sits directly in the grouping period and event 951 in the agreement period under
    // it. Only 951 is expected in the agreement cursor, so 950 serves as the row to be left out.
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 10, 950, 0, 0, 80)");
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 11, 951, 1000, 1.25, 12.5)");
    // Vacation receipts of contract 1: one settled in the termination (3).
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) VALUES (1, 1, :I, :F)",
        pl::VarArrayOf({DataRescisao(2023, 1, 10), DataRescisao(2024, 1, 9)}));
    // Both receipts belong to the same acquisition period and differ in start date and type. The
    // one of type 3 starts on the termination date, 20 March.
    for (const auto& [ferias, tipo] : std::vector<std::pair<pl::Variant, int>>{{DataRescisao(2024, 3, 20), 3}, {DataRescisao(2024, 2, 1), 1}})
      Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
          "DIASFERIAS, TIPORECIBO) VALUES (1, 1, :I, :F, 1, 30, :T)",
          pl::VarArrayOf({DataRescisao(2023, 1, 10), ferias, tipo}));
  }
  // The calculation object holds open cursors, so it is destroyed before the connection is closed
  // and the database removed.
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  // Prepares a new run over March 2024 and returns it without opening any cursor. The previous
  // object is destroyed by the assignment, so references to it, its container or its cursors must
  // not be used after another call. Run ids count up from 701 within a test. The container's
  // company and contract codes are not set here; a test that needs them sets them itself.
  TmoxOCalculo& Calculo(int tipo, const std::string& funcs, int complementar) {
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = ++id_;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 3, 25);
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    c.FFuncs = funcs;
    c.FRescisaoComplementar = static_cast<std::int16_t>(complementar);
    return *calculo_;
  }
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  // The given columns of every row, as integers.
  static std::vector<std::vector<int>> Linhas(pl::TnClientDataSet& ds, std::vector<int> colunas) {
    std::vector<std::vector<int>> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::vector<int> l;
      for (int col : colunas) l.push_back(ds.Fields(col)->AsInteger());
      r.push_back(l);
    }
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  teste::TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
  int id_ = 700;
};

TEST_P(CasosRescisao, RescisaoDoContratoSelecionadoComAsColunasLidasPorPosicao) {
  TmoxOCalculo& calc = Calculo(tncfRescisao, "1", 1);
  calc.FiltrarMovimentoRescisao();
  TCalculoContainer& c = calc.Container();
  ASSERT_TRUE(c.curRescisao);
  pl::TnClientDataSet& r = *c.curRescisao;
  ASSERT_EQ(r.RecordCount(), 1);
  // The column count and the positions checked below form a contract with the code that reads by
  // index. Inserting or removing a column in the select shifts every later index.
  ASSERT_EQ(r.FieldCount(), 49);
  EXPECT_FALSE(r.Eof());  // left on its first row
  EXPECT_EQ(r.Fields(0)->AsInteger(), 1);
  EXPECT_EQ(r.Fields(1)->AsInteger(), 1);
  EXPECT_EQ(r.Fields(2)->AsInteger(), 1);   // complement
  EXPECT_EQ(r.Fields(3)->AsInteger(), 20);  // days to pay
  EXPECT_EQ(r.Fields(4)->AsInteger(), 33);  // notice days, also read as text
  EXPECT_EQ(r.Fields(4)->AsString(), "33");
  // Columns 5 and 6 are the DIASAVISOREAVIDO and DIASESTABILIDADE values of the insert, 2 and 5.
  EXPECT_EQ(r.Fields(5)->AsInteger(), 2);
  EXPECT_EQ(r.Fields(6)->AsInteger(), 5);
  EXPECT_EQ(pl::DateOf(r.Fields(8)->AsDateTime()), pl::EncodeDate(2024, 3, 20));
  EXPECT_EQ(pl::DateOf(r.Fields(9)->AsDateTime()), pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(r.Fields(10)->AsInteger(), 2);
  EXPECT_DOUBLE_EQ(r.Fields(21)->AsFloat(), 40);
  EXPECT_TRUE(r.Fields(26)->AsBoolean());
  EXPECT_TRUE(r.Fields(31)->AsBoolean());   // the cause issues the FGTS guide
  EXPECT_FALSE(r.Fields(32)->AsBoolean());  // no just cause
  // Columns 33 to 36 follow the order of the insert: AVISOPREVIOPROP '1', DIASAVISOPREVIOPROP 3,
  // AVISOPROP13 1 and AVISOPROPFERIAS 0.
  EXPECT_EQ(r.Fields(33)->AsString(), "1");
  EXPECT_EQ(r.Fields(34)->AsInteger(), 3);
  EXPECT_EQ(r.Fields(35)->AsInteger(), 1);
  EXPECT_EQ(r.Fields(36)->AsString(), "0");
  EXPECT_EQ(r.Fields(40)->AsString(), "N");
  EXPECT_EQ(r.Fields(41)->AsInteger(), 1);
  EXPECT_EQ(pl::DateOf(r.Fields(42)->AsDateTime()), pl::EncodeDate(2024, 3, 25));
  EXPECT_EQ(r.Fields(43)->AsInteger(), 36);
  EXPECT_TRUE(r.Fields(44)->AsBoolean());

  // A container rule that reads the termination date by position.
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 1;
  c.FRecalcBaseImpostos = true;
  c.FDataDemFunc = pl::EncodeDate(2024, 3, 20);
  EXPECT_TRUE(c.RecalculoImpostosRescisao());
  c.FCompet = pl::EncodeDate(2024, 2, 1);
  EXPECT_FALSE(c.RecalculoImpostosRescisao());
  c.FCodigoFuncContr = 2;  // not selected
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  EXPECT_FALSE(c.RecalculoImpostosRescisao());

  // The movement holds the launched events of the selected contract only.
  ASSERT_TRUE(c.curRescisaoMovim);
  // The columns are contract, event and complement. Although the termination cursor holds only
  // complement 1, the movement brings both complements of the contract; event 903 belongs to
  // contract 2 and is left out.
  EXPECT_EQ(Linhas(*c.curRescisaoMovim, {1, 3, 4}), (std::vector<std::vector<int>>{{1, 901, 1}, {1, 902, 2}}));
  // The periods the termination and its complement integrate into: the
  // termination date in March, the complement's payment in April.
  ASSERT_TRUE(c.CurRescisaoIntegradaCalc);
  EXPECT_EQ(Linhas(*c.CurRescisaoIntegradaCalc, {1, 2, 3}), (std::vector<std::vector<int>>{{1, 1, 1}, {1, 2, 2}}));
  // Only the receipt settled in the termination.
  ASSERT_TRUE(c.curPeriodoAquiVencido);
  ASSERT_EQ(c.curPeriodoAquiVencido->RecordCount(), 1);
  EXPECT_EQ(pl::DateOf(c.curPeriodoAquiVencido->Fields(3)->AsDateTime()), pl::EncodeDate(2024, 3, 20));
  // The complementary-termination cursors are not opened.
  EXPECT_FALSE(c.curRescisaoCalcs);
  EXPECT_FALSE(c.curRescisoesDissidio);
  EXPECT_FALSE(c.CurCalculoEventoDissidio);
}

TEST_P(CasosRescisao, ComplementarSelecionaARescisaoComplementarEAbreOsCursoresDoTipo61) {
  TmoxOCalculo& calc = Calculo(tncfRescisaoCompl, "1", 2);
  calc.FiltrarMovimentoRescisao();
  TCalculoContainer& c = calc.Container();
  pl::TnClientDataSet& r = *c.curRescisao;
  ASSERT_EQ(r.RecordCount(), 1);
  EXPECT_EQ(r.Fields(2)->AsInteger(), 2);
  EXPECT_EQ(r.Fields(41)->AsInteger(), 4);
  // Both columns start from the same cause flag, '1' for cause 7. Column 31 is the effective
  // answer, which kind 4 turns to false, while column 44 keeps the flag unchanged.
  EXPECT_FALSE(r.Fields(31)->AsBoolean());  // kind 4 issues no guide of its own
  EXPECT_TRUE(r.Fields(44)->AsBoolean());   // the cause's flag as registered

  ASSERT_TRUE(c.curRescisaoCalcs);
  // The last column is the kind of termination, 1 for the first and 4 for the complement. This
  // cursor lists all terminations of the contract, not just the selected complement.
  EXPECT_EQ(Linhas(*c.curRescisaoCalcs, {1, 2, 3}), (std::vector<std::vector<int>>{{1, 1, 1}, {1, 2, 4}}));
  ASSERT_TRUE(c.curRescisoesDissidio);
  EXPECT_EQ(Linhas(*c.curRescisoesDissidio, {0, 1}), (std::vector<std::vector<int>>{{1, 1}}));
  ASSERT_TRUE(c.CurCalculoEventoDissidio);
  pl::TnClientDataSet& ev = *c.CurCalculoEventoDissidio;
  // The single row is event 951 with value 12.5, dated by the February competence of period 11.
  ASSERT_EQ(ev.RecordCount(), 1);
  EXPECT_EQ(ev.Fields(3)->AsInteger(), 951);
  EXPECT_DOUBLE_EQ(ev.Fields(6)->AsFloat(), 12.5);
  EXPECT_EQ(pl::DateOf(ev.Fields(7)->AsDateTime()), pl::EncodeDate(2024, 2, 1));

  // The first termination has no agreement event in a grouping period.
  TmoxOCalculo& primeira = Calculo(tncfRescisaoCompl, "1", 1);
  primeira.FiltrarMovimentoRescisao();
  EXPECT_EQ(primeira.Container().curRescisoesDissidio->RecordCount(), 0);
  EXPECT_EQ(primeira.Container().CurCalculoEventoDissidio->RecordCount(), 0);
}

// Contract 1 has a termination in March, yet with the monthly type the same call must leave the
// cursor pointers null.
TEST_P(CasosRescisao, FolhaMensalNaoAbreCursoresDeRescisao) {
  TmoxOCalculo& calc = Calculo(tncfNormal, "1", 1);
  calc.FiltrarMovimentoRescisao();
  TCalculoContainer& c = calc.Container();
  EXPECT_FALSE(c.curRescisao);
  EXPECT_FALSE(c.curRescisaoMovim);
  EXPECT_FALSE(c.CurRescisaoIntegradaCalc);
  EXPECT_FALSE(c.curPeriodoAquiVencido);
}

// The same select is built from three sources, and the planted values tell them apart: notice days
// are 33 in RESCISAO and 45 in RESCISAOSIMUL, while the RESILICAO row belongs to contract 2 and
// pays 31 days.
TEST_P(CasosRescisao, SelecaoRecalculoSimulacaoEResilicao) {
  Sql("INSERT INTO RESCISAOSIMUL (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
      "DIASAVISOPREVIO) VALUES (1, 1, 1, :R, :P, 1, 45)",
      pl::VarArrayOf({DataRescisao(2024, 3, 28), DataRescisao(2024, 3, 29)}));
  Sql("INSERT INTO RESILICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATARESILICAO, DATAPGTO, DIASPGTOMES) "
      "VALUES (1, 2, 1, :R, :P, 31)",
      pl::VarArrayOf({DataRescisao(2024, 3, 31), DataRescisao(2024, 4, 5)}));
  struct TCaso {
    const char* nome;
    std::string funcs;
    bool recalculo;
    bool simulado;
    bool resilicao;
    std::vector<std::vector<int>> linhas;  // contract, complement, column 4
  };
  const TCaso casos[] = {
      {"todos os contratos", "", false, false, false, {{1, 1, 33}, {2, 1, 0}}},
      {"intervalo", "2..5", false, false, false, {{2, 1, 0}}},
      {"recálculo de impostos: todo complemento do período", "1", true, false, false, {{1, 1, 33}, {1, 2, 0}}},
      {"rescisão simulada", "1", false, true, false, {{1, 1, 45}}},
      {"resilição", "", false, false, true, {{2, 1, 0}}},
  };
  for (const TCaso& caso : casos) {
    TmoxOCalculo& calc = Calculo(tncfRescisao, caso.funcs, 1);
    TCalculoContainer& c = calc.Container();
    // The three switches choose the source and the filter, so they must be set before SQLRescisao
    // builds the select.
    c.FRecalcBaseImpostos = caso.recalculo;
    c.FSimulado = caso.simulado ? tsRescisaoSimulada : tsNenhum;
    c.FCalculandoResilicao = caso.resilicao;
    calc.SQLRescisao(1, caso.funcs, 1);
    EXPECT_EQ(Linhas(*c.curRescisao, {1, 2, 4}), caso.linhas) << caso.nome;
    // Whatever the source, the cursor has the same 49 columns, so code reading by position works
    // unchanged for all of them.
    EXPECT_EQ(c.curRescisao->FieldCount(), 49) << caso.nome;
    if (caso.resilicao) {
      // Linhas left the cursor at its end, so it has to return to the first row. DATARESILICAO
      // then appears in column 8, where the termination date normally is, and the guide flag is
      // false.
      c.curRescisao->First();
      EXPECT_EQ(c.curRescisao->Fields(3)->AsInteger(), 31);
      EXPECT_EQ(pl::DateOf(c.curRescisao->Fields(8)->AsDateTime()), pl::EncodeDate(2024, 3, 31));
      EXPECT_FALSE(c.curRescisao->Fields(31)->AsBoolean());
    }
  }
}

TEST_P(CasosRescisao, SelecaoDeContratosInvalidaNaoAlteraOComando) {
  TmoxOCalculo& calc = Calculo(tncfRescisao, "1", 1);
  // A selection that is neither a contract list nor a range has to raise an exception. The type is
  // left open; what matters is that all three terminations from SetUp are still there afterwards.
  EXPECT_ANY_THROW(calc.SQLRescisao(1, "1) or (1=1", 1));
  EXPECT_ANY_THROW(calc.SQLRescisao(1, "1; delete from RESCISAO", 1));
  EXPECT_EQ(pl::ExecutarSQL("select count(*) from RESCISAO")->Fields(0)->AsInteger(), 3);
}

}  // namespace teste
