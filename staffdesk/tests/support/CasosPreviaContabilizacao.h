/*
 * Runs the accounting preview in process, against a real database, and compares the rows of its
 * datasets as text. SetUp opens the database, loads the demo data and the plugin, and calculates
 * the payroll, so that the preview has amounts to read. Each test then drives one screen, created
 * on first use and kept until TearDown, through Previa, or calls the events statement directly
 * through EventosDoPeriodo. Linhas turns either kind of result into joined strings. A class
 * derived from the fixture chooses the database, and the macro instantiates the same tests for it.
 */
#pragma once
// Cases of the accounting preview, unchanged on Firebird and PostgreSQL:
// the demo payroll of June 2025 of company 1 (calculated through the
// payroll screen) with the demo's accounting tables of group 1, and a
// planted advance period 90 for the accounting tables the events statement
// gives the net pay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/consultations/nmoxDPPreviaContabilizacao.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste {

// Base for the fixtures of the individual databases: it stays abstract until Tipo is defined.
// GoogleTest builds a new object for each test, so the screen pointer starts empty every time and
// the whole preparation, payroll calculation included, is repeated per test.
class CasosPreviaContabilizacao : public ::testing::Test {
 protected:
  // Called from SetUp and not from a constructor, where the override of the derived class would
  // not be reached yet.
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // Without a database the test is skipped, not failed. GTEST_SKIP returns from SetUp at once,
    // and GoogleTest still calls TearDown, so TearDown has to cope with a module and a screen that
    // were never created.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    CarregarDadosDemo();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::SetSinkProgressoPadrao(pl::SinkProgressoSilencioso());
    pl::LimparExternalVars();
    // The calculation runs without a user, so questions it asks get yes as the standing answer.
    // The setting belongs to a shared instance, not to this fixture, and would outlive the test if
    // it were left on.
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);
    pl::TnPedidoExecucao pedido;
    pedido.Tela = "TnmoxDPCalculo";
    // Company 1 and period 2 are the pair the previews read later: Previa sets the same period 2
    // on the screen. Changing one without the other leaves the preview without the events
    // calculated here.
    pedido.Selecao = {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}};
    pl::TnResultadoExecucao r = pl::ExecutarTela(pedido);
    // Withdrawn before the result is asserted, because a failed ASSERT leaves SetUp immediately
    // and the standing yes would remain for the tests that follow.
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    // Set after the calculation and before any preview screen exists, as Tela creates the screen
    // only when a test asks for it. No helper here fills pCodigoEmpresa, yet the second test
    // expects it to be 1 on a new screen.
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, "1");
  }

  void TearDown() override {
    pl::TnComponent* c = tela_;
    // The screen goes before the plugin is unloaded: unloading takes the module's code out of the
    // process, and a destructor that lives there could no longer run. The database outlasts both,
    // since banco_ is released only with the fixture object, after TearDown.
    if (c) pl::DestruirDMDefinitivo(c);
    // Cleared so that no pointer to the destroyed screen remains in the fixture.
    tela_ = nullptr;
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  staffdesk::TnmoxDPPreviaContabilizacao& Tela() {
    // Created by its class name on the first call and then reused. Values set on the screen
    // therefore carry over from one Previa to the next within a test, and a test that needs a
    // fresh screen can't get one from here.
    if (!tela_) tela_ = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDMNovo("TnmoxDPPreviaContabilizacao"));
    auto* t = dynamic_cast<staffdesk::TnmoxDPPreviaContabilizacao*>(tela_);
    // A null pointer and an object of another class both end up here, because dynamic_cast gives
    // null for either. Throwing makes the test fail with the class name in the message, where
    // returning would mean dereferencing null.
    if (!t) throw pl::Exception("tela não criada: TnmoxDPPreviaContabilizacao");
    return *t;
  }

  staffdesk::TnmoxDPPreviaContabilizacao& Previa(const std::string& listar, const std::string& contratos = "") {
    auto& t = Tela();
    t.Item("pCodigoPerCalculo").SetValue("2");
    // The listing is set before the contracts because changing it acts on the contract item: the
    // second test shows that going to 2 empties pCodigoFuncContr and that 3 enables it. In the
    // tests, 1 lists only employees with differences, 2 lists all and 3 lists the selected
    // contracts.
    t.Item("pListar").SetValue(listar);
    // An empty argument leaves the item as it is and does not clear it. Contracts given to an
    // earlier call are not reset by this line.
    if (!contratos.empty()) t.Item("pCodigoFuncContr").SetValue(contratos);
    t.Executar();
    // The same screen is returned each time, so the references t, t1 and t2 of the first test name
    // one object. Rows needed from an earlier run must be copied out, as Linhas does, before
    // Previa is called again.
    return t;
  }

  static std::vector<std::string> Linhas(pl::TnClientDataSet& ds, const std::vector<std::string>& campos) {
    std::vector<std::string> r;
    // Moves the dataset's own cursor and leaves it past the last row. Callers that then ask about
    // the current row have to position it again, as the first test does with First and Last before
    // checking the colour and the bold type.
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      // Joins the fields in the order given, with a bar between them: contract 2 and event 5020
      // give "2|5020". Values are compared as the text of AsString, so formatting is part of the
      // expectation, such as the decimal comma in "0,00".
      for (const std::string& c : campos) l += (l.empty() ? "" : "|") + ds.FieldByName(c)->AsString();
      r.push_back(l);
    }
    return r;
  }

  // The events statement of the screen over a period, in a fixed order.
  static std::vector<std::string> EventosDoPeriodo(int periodo) {
    pl::TParams p;
    p.Add("PCODIGOEVENTO").SetAsInteger(5020);
    p.Add("PCODIGOEMPRESA").SetAsInteger(1);
    p.Add("PCODIGOPERCALCULO").SetAsInteger(periodo);
    // Two kinds of value go in here: Format puts the structure pattern into the statement text,
    // with ValorParaSQL writing it as a literal, while the event, the company and the period are
    // bound as parameters. Both parts are needed before the statement can run.
    auto ds = pl::ExecutarSQL(
        pl::Format(pl::PegarSQL("PreviaContabilizacao02"), {"", pl::ValorParaSQL(pl::Variant("04.01.01%"))}), p);
    // The expected lists are compared element by element, so the order can't be left to the
    // database. Contract, event, table and cost centre decide it; the amount is not part of the
    // key, so rows that differ only in the amount would have no fixed order.
    ds->SetIndexFieldNames("CODIGOFUNCCONTR;CODIGOEVENTO;CODIGOTABCTB;CODIGOCENTROCUSTO");
    return Linhas(*ds, {"CODIGOFUNCCONTR", "CODIGOEVENTO", "CODIGOTABCTB", "CODIGOCENTROCUSTO", "VALOREVENTO"});
  }

  // Owned by the fixture, unlike the raw pointers below it, which TearDown has to release by hand.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnDMDovodOroza* tela_ = nullptr;
};

// The first test runs the preview three times. While each account has its counterpart, every
// employee shows 0,00 and listing 1 is empty; after table 2 is changed to credit only, the same
// listing must return rows. The difference is credit minus debit, so 150 of credit against 100 of
// debit gives 50, and a reversed sign would fail. soCredito guards the loop over the movements:
// without it, a preview with no row of table 2 would pass unchecked.
#define CASOS_PREVIA_CONTABILIZACAO(Fixture)                                                                   \
  TEST_F(Fixture, PreviaAllEmployeesBalanceAndAOneSidedTableShowsTheDifference) {                             \
    auto& t = Previa("2");                                                                                     \
    auto& f = t.Frame();                                                                                       \
    const auto todos = Linhas(f.MemTableEhFunc, {"CodigoFuncContr", "ValorDiferenca", "pListar"});           \
    ASSERT_FALSE(todos.empty());                                                                               \
    for (const std::string& l : todos) EXPECT_NE(l.find("|0,00|2"), std::string::npos) << l;                \
    f.MemTableEhFunc.First();                                                                                  \
    EXPECT_EQ(f.CorFuncionario(), "verde");                                                                    \
    /* the events of the first employee, each with both accounts, then the closing row */                    \
    const auto eventos = Linhas(f.MemTableEhEvento, {"CodigoFuncContr", "CodigoEvento", "ContaDebito",        \
                                                     "ContaCredito", "ValorDiferenca"});                      \
    ASSERT_FALSE(eventos.empty());                                                                             \
    EXPECT_NE(eventos.back().find("Totais/Diferença"), std::string::npos) << eventos.back();                 \
    f.MemTableEhEvento.Last();                                                                                 \
    EXPECT_TRUE(f.EventoEmNegrito());                                                                          \
    /* "Somente com diferenças": balanced employees are not listed */                                        \
    auto& t1 = Previa("1");                                                                                    \
    EXPECT_TRUE(t1.Frame().MemTableEhFunc.IsEmpty());                                                          \
    EXPECT_TRUE(t1.Totais().IsEmpty());                                                                        \
    /* the INSS table with only a credit account: its events get credit values, the employee a difference */ \
    pl::ExecutarSQLDireto("UPDATE TABELACONTABIL SET TIPOLCTO = 2 WHERE CODIGOTABCTB = 2");                    \
    auto& t2 = Previa("1");                                                                                    \
    const auto dif = Linhas(t2.Totais(), {"CodigoFuncContr", "ValorTotalContaCredito", "ValorTotalContaDebito", \
                                          "ValorDiferenca"});                                                 \
    ASSERT_FALSE(dif.empty());                                                                                 \
    pl::TnClientDataSet& m = t2.Movimentos();                                                                  \
    bool soCredito = false;                                                                                    \
    for (m.First(); !m.Eof(); m.Next())                                                                        \
      if (m.FieldByName("CodigoTabCTB")->AsInteger() == 2) {                                                   \
        soCredito = true;                                                                                      \
        EXPECT_EQ(m.FieldByName("ValorContaDebito")->AsFloat(), 0);                                            \
        EXPECT_GT(m.FieldByName("ValorContaCredito")->AsFloat(), 0);                                           \
      }                                                                                                        \
    EXPECT_TRUE(soCredito);                                                                                    \
    pl::TnClientDataSet& tot = t2.Totais();                                                                    \
    for (tot.First(); !tot.Eof(); tot.Next())                                                                  \
      EXPECT_NEAR(tot.FieldByName("ValorDiferenca")->AsFloat(),                                                \
                  tot.FieldByName("ValorTotalContaCredito")->AsFloat() -                                       \
                      tot.FieldByName("ValorTotalContaDebito")->AsFloat(), 0.005);                             \
    EXPECT_EQ(t2.Frame().MemTableEhFunc.RecordCount(), tot.RecordCount());                                     \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PreviaSelectedContractsOnlyAndTheItemFollowsTheListing) {                                   \
    auto& t = Tela();                                                                                          \
    EXPECT_EQ(t.Param("pCodigoEmpresa"), "1");                                                                 \
    EXPECT_FALSE(t.EdEnabledField("pCodigoFuncContr"));                                                        \
    t.Item("pListar").SetValue("3");                                                                           \
    EXPECT_TRUE(t.EdEnabledField("pCodigoFuncContr"));                                                         \
    EXPECT_TRUE(t.Item("pCodigoFuncContr").Requerid);                                                          \
    t.Item("pCodigoFuncContr").SetValue("2");                                                                  \
    t.Item("pListar").SetValue("2");                                                                           \
    EXPECT_EQ(t.Param("pCodigoFuncContr"), "");                                                                \
    EXPECT_FALSE(t.Item("pCodigoFuncContr").Requerid);                                                         \
    auto& s = Previa("3", "2");                                                                                \
    EXPECT_EQ(Linhas(s.Frame().MemTableEhFunc, {"CodigoFuncContr"}), (std::vector<std::string>{"2"}));         \
    /* the report page gets the two datasets */                                                              \
    pl::TnPedidoExecucao p;                                                                                    \
    p.Tela = "actTnmoxDPPreviaContabilizacao";                                                                 \
    p.Valores = {{"pCodigoPerCalculo", "2"}, {"pListar", "2"}};                                                \
    p.Botoes = {"Avançar", "Avançar"};                                                                                    \
    pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                           \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    bool relatorio = false;                                                                                    \
    for (const std::string& a : r.Arquivos)                                                                    \
      if (a.find("nmoxRRPreviaContabilizacao_pCurTotal") != std::string::npos) relatorio = true;               \
    EXPECT_TRUE(relatorio) << ::testing::PrintToString(r.Arquivos);                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PreviaEventsStatementTablesOfTheNetPayApportionmentAndDuplicates) {                         \
    for (const char* s : {                                                                                     \
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (3, 'Diretor', '04')", \
             "UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",       \
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "            \
             "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 90, 8, DATE '2025-07-01', DATE '2025-07-01', "        \
             "DATE '2025-07-31')",                                                                             \
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO) VALUES (9001, 'PLR', "   \
             "'01.01.12.03', 1)",                                                                              \
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO) VALUES (9002, "          \
             "'Rateado', '01.02.01', 1)",                                                                      \
             "INSERT INTO EVENTOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB) "        \
             "VALUES (1, 9001, 1)",                                                                            \
             "INSERT INTO EVENTOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB) "        \
             "VALUES (1, 9002, 1)",                                                                            \
             "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) "        \
             "VALUES (1, 1, 90, DATE '2018-02-01')",                                                           \
             "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) "        \
             "VALUES (1, 2, 90, DATE '2015-06-15')",                                                           \
             "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "      \
             "VALOREVENTO) VALUES (1, 2, 90, 5020, 100)",                                                      \
             "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "      \
             "VALOREVENTO) VALUES (1, 2, 90, 9001, 300)",                                                      \
             "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "      \
             "VALOREVENTO) VALUES (1, 1, 90, 9002, 280)",                                                      \
             "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, " \
             "CODIGOOUTEMP, CODIGOCENTROCUSTO, VALOREVENTO) VALUES (1, 1, 90, 9002, 1, 0, 11, 120)",            \
             "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, " \
             "CODIGOOUTEMP, CODIGOCENTROCUSTO, VALOREVENTO) VALUES (1, 1, 90, 9002, 2, 0, 12, 80)",             \
             "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, " \
             "CODIGOOUTEMP, CODIGOCENTROCUSTO, VALOREVENTO) VALUES (1, 1, 90, 9002, 3, 0, 12, 80)"})            \
      pl::ExecutarSQLDireto(s);                                                                                \
    /* type '04' in an advance: 5020 by table 1011; the PLR event by its own table and, as 5020, by 1004; */  \
    /* the apportioned event by its rows, not by itself; the two identical rows once */                        \
    EXPECT_EQ(EventosDoPeriodo(90),                                                                            \
              (std::vector<std::string>{"1|9002|1|11|120", "1|9002|1|12|80", "2|5020|1004|0|300",             \
                                        "2|5020|1011|0|100", "2|9001|1|0|300"}));                             \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 1 WHERE CODIGOEMPRESA = 1 AND "          \
                          "CODIGOFUNCCONTR = 2");                                                             \
    EXPECT_EQ(EventosDoPeriodo(90),                                                                            \
              (std::vector<std::string>{"1|9002|1|11|120", "1|9002|1|12|80", "2|5020|1005|0|300",             \
                                        "2|5020|1010|0|100", "2|9001|1|0|300"}));                             \
    EXPECT_EQ(staffdesk::LetraTipoEventoPrevia(5), "O");                                                       \
    EXPECT_EQ(staffdesk::LetraTipoEventoPrevia(7), "B");                                                       \
    EXPECT_EQ(staffdesk::LetraTipoEventoPrevia(9), "");                                                        \
  }

}  // namespace teste
