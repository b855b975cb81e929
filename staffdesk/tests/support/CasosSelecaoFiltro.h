/*
 * Checks how a chosen company and calculation period become process-wide external variables, and
 * how those variables, the database rows and the product settings decide which menu actions are
 * on. The fixture opens a fresh test database, empties the shared state and inserts a small set of
 * companies; the macro then stamps the same test bodies onto a concrete fixture that names the
 * database. Data flows from the rows and variables through TnMoxDMSelecaoFiltro or
 * HabilitarDesabilitarActions, and is read back through Var and the menu state functions. Because
 * that state lives outside the objects under test, it is emptied both before and after each test.
 */
#pragma once
// Cases of the module selection and of the menus by company settings, run
// unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/ModeFlags.h"
#include "platform/screens/EstadoMenu.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/frame/MenusEmpresa.h"
#include "staffdesk/frame/nMoxDMSelecaoFiltro.h"

namespace teste {

// Abstract fixture: Tipo is pure, so gtest can only build a class derived from it, and that
// derived class is what goes to CASOS_SELECAO_FILTRO. The members are protected rather than
// private because TEST_F makes every test body a subclass of the fixture, and the bodies call Var
// directly. State shared by the bodies belongs here, not in the macro.
class CasosSelecaoFiltro : public ::testing::Test {
 protected:
  // Names the database to run on. It is read from SetUp and not from a constructor, since a
  // virtual call made while the base part is being built would not reach the override of the
  // derived fixture.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: the database is opened first, then the shared state is emptied, then the
  // rows are inserted. The rows give three kinds of company. Company 12 has a register row, a
  // settings row and a period; company 13 has only its register row; company 77 has no row at all.
  // The refusal test depends on that difference: 77 fails at once with the "não configurada"
  // message, while 13 first asks a question and fails when the answer is no. Adding a
  // CFGEMPRESAMOX row for 13 would take away the second case.
  void SetUp() override {
    // The result may be null, which here means that the chosen database is not available to this
    // run.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp, so nothing below runs and the test body is not entered. gtest
    // still calls TearDown after a skip, with banco_ null; for that reason TearDown must not use
    // banco_ without checking it.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // ExecutarSQLDireto takes no connection argument, so the database has to be open before the
    // inserts below and before any statement in the test bodies.
    banco_->Abrir();
    // The tests pass the active company, period and competence by name through these variables,
    // not as arguments. A value left by an earlier test would change a result here: with
    // "gUtilValeTransp" still at "1", the transport voucher menu item expected to be enabled at
    // the start of the main menu test would come out disabled.
    pl::LimparExternalVars();
    // Enabled and visible flags are looked up by action name alone, without the action list, so
    // they outlast the TnActionList of the test that set them. The main menu test also empties
    // them halfway: it has already disabled "Vale Transporte", and only from an empty state can it
    // show that a call without a menu form leaves the item enabled and "Utilitários" without an
    // index.
    pl::LimparEstadoMenu();
    // Answers to dialogs are queued in a single shared instance and matched to a piece of the
    // question's text. An answer left over from another test could reply to a question that the
    // current test does not expect.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The company row of 12 comes before the settings and period rows that carry its code. Period
    // 5 runs from 01/03/2024 to 31/03/2024 with its competence on the first day, and these values
    // come back in the expected texts: the company is shown as "0012 - ALFA", padded to four
    // digits, and the period starts with "005", padded to three. The published dates use
    // day/month/year, so DATE '2024-03-31' is read back as "31/03/2024" in gDataFinCalc. Changing
    // a row here means changing those texts as well.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (12, 'ALFA')",
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (12)",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (13, 'Sem Folha')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (12, 5, 1, DATE '2024-03-01', DATE '2024-03-01', "
             "DATE '2024-03-31', DATE '2024-04-05', 1)",
         })
      pl::ExecutarSQLDireto(sql);
  }

  // Runs after passed, failed and skipped tests alike, so it only resets shared state and makes no
  // use of the database. The first, second and last resets repeat those of SetUp, so that tests of
  // other fixtures in the same program do not inherit the values either; the two in between undo
  // what only the main menu test changes.
  void TearDown() override {
    // Removes, among others, the blanks that a cleared selection leaves behind: LimparSelecao does
    // not delete its variables but sets them to a single space, which a later reader would not see
    // as empty.
    pl::LimparExternalVars();
    // Both the action flags and the main menu entries, such as the position 6 given to
    // "Utilitários", are expected to be gone after this call; the main menu test relies on the
    // same effect in its last step.
    pl::LimparEstadoMenu();
    // The main menu test switches the menu form on, and its last step leaves it on. With the form
    // present, HabilitarDesabilitarActions also changes main menu items, so the next test has to
    // begin without it, as a host with no menu would.
    pl::SetFormMenuPrincipal(false);
    // Drops "HabilitarConsultaCustoIndicadoresFolha", which the main menu test sets to "1". That
    // test first expects the cost query action and "Demonstrativos Gerenciais" to be hidden and
    // only then sets the value, so a leftover "1" would break its first half when it is repeated.
    pl::nConfig().LimparValores();
    // An answer is consumed only if its question is asked. When a test fails before reaching the
    // dialog, its answer is still queued and has to be dropped here.
    pl::TnRespostasDialogo::Instancia().Limpar();
  }

  // Gives the raw text, so that tests can tell an empty string from a single blank; the two mean
  // different things in the expectations. LimparSelecao leaves " " in the company variables and in
  // gCodigoPerCalculo, whereas activating period 0 leaves "" in the three period variables. After
  // company 13 is refused both forms occur together: gCodigoEmpresaAtiva is "" while Empresas is "
  // ". Trimming the value here would hide these differences.
  static std::string Var(const char* nome) { return pl::PegarValorExternalVar(nome); }

  // Sole owner of the test database. It is released when gtest destroys the fixture object, which
  // happens after TearDown, so the database is still there while the shared state is being reset.
  // Null when the test was skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// Use once per concrete fixture, at namespace scope: it expands to five TEST_F bodies, and gtest
// needs the fixture's own name to register them. Every line but the last must end in a backslash,
// and notes inside must use the block form, because a line comment would swallow the joined lines
// after it. In the main menu test the competence is 01/03/2024, so the eSocial row starting
// 2024-01-01 applies and the one of 2024-06-01 does not; had the later row won, PPP would be off
// and the reset action enabled.
#define CASOS_SELECAO_FILTRO(Fixture)                                                                        \
  TEST_F(Fixture, ConfirmedCompanyIsPublishedAndClearedToOneBlank) {                                         \
    staffdesk::TnMoxDMSelecaoFiltro s;                                                                       \
    s.SetarValor("CodigoEmpresa", "12");                                                                     \
    s.SetarValor("CodigoPerCalculo", "5");                                                                   \
    s.DepoisConfirmacao();                                                                                   \
    for (const char* n : {"gCodigoEmpresaAtiva", "gCodigoEmpresa", "pCodigoEmpresa", "CodigoEmpresa",        \
                          "Empresas", "pEmpresaAtiva"})                                                      \
      EXPECT_EQ(Var(n), "12") << n;                                                                          \
    EXPECT_EQ(Var("gCodigoPerCalculo"), "5");                                                                \
    EXPECT_EQ(Var("gDataIniCalc"), "01/03/2024");                                                            \
    EXPECT_EQ(Var("gDataFinCalc"), "31/03/2024");                                                            \
    EXPECT_EQ(Var("gCompetCalculo"), "01/03/2024");                                                          \
    EXPECT_EQ(s.DescricaoPeriodo(), "005 - 01 - 01/03/2024 - 31/03/2024");                                   \
    EXPECT_EQ(s.SelecaoTextoExibir(), "0012 - ALFA<br>005 - 01 - 01/03/2024 - 31/03/2024");                  \
    s.LimparSelecao();                                                                                       \
    for (const char* n : {"gCodigoEmpresaAtiva", "gCodigoEmpresa", "pCodigoEmpresa", "CodigoEmpresa",        \
                          "Empresas", "pEmpresaAtiva", "gCodigoPerCalculo"})                                 \
      EXPECT_EQ(Var(n), " ") << n;                                                                           \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PeriodActivationAndItsEmptyCases) {                                                        \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "12");                                                  \
    staffdesk::TnMoxDMSelecaoFiltro s;                                                                       \
    s.SetCodigoPerCalculo(5);                                                                                \
    EXPECT_EQ(s.CodigoPerCalculo(), 5);                                                                      \
    EXPECT_EQ(Var("pCodigoPerCalculo"), "5");                                                                \
    s.SetCodigoPerCalculo(99); /* no row: nothing published changes */                                       \
    EXPECT_EQ(s.CodigoPerCalculo(), 0);                                                                      \
    EXPECT_EQ(s.DescricaoPeriodo(), "");                                                                     \
    EXPECT_EQ(Var("gCodigoPerCalculo"), "5");                                                                \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "              \
        "DATAINICIALFOLHA, DATAFINALFOLHA, SEQ) VALUES (12, 0, 1, DATE '2024-02-01', DATE '2024-02-01', "    \
        "DATE '2024-02-29', 2)");                                                                            \
    s.SetCodigoPerCalculo(0);                                                                                \
    for (const char* n : {"gCodigoPerCalculo", "pCodigoPerCalculo", "CodigoPerCalculo"})                     \
      EXPECT_EQ(Var(n), "") << n;                                                                            \
    EXPECT_EQ(s.CodigoPerCalculo(), 0);                                                                      \
    staffdesk::TnMoxDMSelecaoFiltro vazia;                                                                   \
    EXPECT_EQ(vazia.SelecaoTextoExibir(), "Nenhuma empresa selecionada!");                                   \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, UnconfiguredCompaniesAreRefused) {                                                         \
    staffdesk::TnMoxDMSelecaoFiltro s;                                                                       \
    s.SetarValor("CodigoEmpresa", "77");                                                                     \
    try {                                                                                                    \
      s.DepoisConfirmacao();                                                                                 \
      ADD_FAILURE() << "empresa sem cadastro aceita";                                                        \
    } catch (const std::exception& e) {                                                                      \
      EXPECT_STREQ(e.what(),                                                                                 \
                   "Empresa não configurada no módulo Corvane. É necessário fazer a Configuração "     \
                   "Geral da Empresa, antes de prosseguir.");                                                \
    }                                                                                                        \
    EXPECT_EQ(Var("gCodigoEmpresaAtiva"), " ");                                                              \
    /* Known company without payroll settings: the question is answered "no". */                             \
    pl::TnRespostasDialogo::Instancia().Adicionar("não está configurada no Módulo Folha", "Não, Cancelar."); \
    s.SetarValor("CodigoEmpresa", "13");                                                                     \
    EXPECT_THROW(s.DepoisConfirmacao(), std::exception);                                                     \
    EXPECT_EQ(Var("gCodigoEmpresaAtiva"), "");                                                               \
    EXPECT_EQ(Var("Empresas"), " ");                                                                         \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, MenuActionsFollowTheCompanySettings) {                                                     \
    pl::TnActionList lista;                                                                                  \
    for (const char* n :                                                                                     \
         {"actTnMoxDMMeioTransp", "actTnmoxDPCalculoVtNP", "actTnMoxDMFuncHistAnuidade",                     \
          "actTnMoxDMFuncAnuidade", "actTnMoxDMEmpresaAnuidade", "actnmoxRREnvelPgtoGraficoRat",             \
          "actTnMoxDMFuncRateio", "actTnMoxDMFuncPrevPrivada", "actTnMoxDMINSSReceita"})                     \
      lista.Add().Name = n;                                                                                  \
    auto hab = [&](const char* n) { return pl::AcaoHabilitada(n); };               \
    auto vis = [&](const char* n) { return pl::AcaoVisivel(n); };                  \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "12");                                                  \
    pl::SetarValorExternalVar("gUtilValeTransp", "1");                                                       \
    pl::SetarValorExternalVar("gSistemaAnuidade", "3");                                                      \
    pl::SetarValorExternalVar("gUtilObraTomadorTabFeriado", "0");                                            \
    staffdesk::HabilitarDesabilitarActions(&lista);                                                          \
    EXPECT_FALSE(hab("actTnMoxDMMeioTransp"));                                                               \
    EXPECT_FALSE(hab("actTnmoxDPCalculoVtNP"));                                                              \
    for (const char* n :                                                                                     \
         {"actTnMoxDMFuncHistAnuidade", "actTnMoxDMFuncAnuidade", "actTnMoxDMEmpresaAnuidade"})              \
      EXPECT_FALSE(hab(n)) << n;                                                                             \
    EXPECT_FALSE(vis("actTnMoxDMFuncHistAnuidade"));                                                         \
    EXPECT_FALSE(vis("actTnMoxDMFuncAnuidade"));                                                             \
    EXPECT_TRUE(hab("actTnMoxDMFuncRateio")); /* follows its own flag alone */                               \
    EXPECT_FALSE(hab("actTnMoxDMFuncPrevPrivada"));                                                          \
    EXPECT_FALSE(hab("actTnMoxDMINSSReceita"));                                                              \
    EXPECT_FALSE(hab("actnmoxRREnvelPgtoGraficoRat"));                                                       \
                                                                                                             \
    pl::SetarValorExternalVar("gUtilValeTransp", "0");                                                       \
    pl::SetarValorExternalVar("gSistemaAnuidade", "1");                                                      \
    pl::SetarValorExternalVar("gUtilObraTomadorTabFeriado", "1");                                            \
    pl::ExecutarSQLDireto("INSERT INTO CFGPREVPRIVADA (CODIGOEMPRESA) VALUES (12)");                         \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, DESNONERAFOLHA) VALUES (12, DATE "              \
        "'2024-01-01', 1)");                                                                                 \
    staffdesk::HabilitarDesabilitarActions(&lista);                                                          \
    EXPECT_TRUE(hab("actTnMoxDMMeioTransp"));                                                                \
    EXPECT_TRUE(hab("actTnMoxDMFuncHistAnuidade"));                                                          \
    EXPECT_TRUE(vis("actTnMoxDMFuncHistAnuidade"));                                                          \
    EXPECT_FALSE(hab("actTnMoxDMFuncAnuidade"));                                                             \
    EXPECT_FALSE(vis("actTnMoxDMFuncAnuidade"));                                                             \
    EXPECT_FALSE(hab("actTnMoxDMFuncRateio"));                                                               \
    EXPECT_TRUE(hab("actTnMoxDMFuncPrevPrivada"));                                                           \
    EXPECT_TRUE(hab("actTnMoxDMINSSReceita"));                                                               \
    EXPECT_FALSE(hab("actnmoxRREnvelPgtoGraficoRat"));                                                       \
    staffdesk::HabilitarDesabilitarActions(nullptr); /* no list: nothing */                                  \
  }                                                                                                           \
                                                                                                             \
  /* Rows read from the company's eSocial configuration, its payroll       */                               \
  /* configuration and the product settings; main-menu items follow them  */                               \
  /* only when the host has a menu form.                                  */                               \
  TEST_F(Fixture, MenuRowsOfTheCompanyConfigurationAndTheMainMenu) {                                         \
    pl::TnActionList lista;                                                                                  \
    for (const char* n : {"actTnMoxDMLaudoMedico", "actTnMoxDMeSocialIsentas", "actTnMoxDMLotacaoTributaria", \
                          "actTnMoxDMLotacao", "actTnMoxDPReiniciarAmbienteESocial",                         \
                          "actTnmoxDPConsultaCustoIndFolha"})                                                \
      lista.Add().Name = n;                                                                                  \
    auto hab = [&](const char* n) { return pl::AcaoHabilitada(n); };                                         \
    auto vis = [&](const char* n) { return pl::AcaoVisivel(n); };                                            \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "12");                                                  \
    pl::SetarValorExternalVar("gCompetCalculo", "01/03/2024");                                               \
    pl::SetFormMenuPrincipal(true);                                                                          \
    /* no eSocial configuration: no PPP, not exempt, not in production */                                   \
    staffdesk::HabilitarDesabilitarActions(&lista);                                                          \
    pl::TnFrmMenu* menu = pl::FormMenuPrincipal();                                                           \
    EXPECT_FALSE(hab("actTnMoxDMLaudoMedico"));                                                              \
    EXPECT_FALSE(menu->MenuHabilitado("PPP", "Configurações"));                                              \
    EXPECT_FALSE(hab("actTnMoxDMeSocialIsentas"));                                                           \
    EXPECT_FALSE(hab("actTnMoxDMLotacaoTributaria"));                                                        \
    EXPECT_FALSE(vis("actTnMoxDMLotacaoTributaria"));                                                        \
    EXPECT_TRUE(hab("actTnMoxDMLotacao"));                                                                   \
    EXPECT_TRUE(hab("actTnMoxDPReiniciarAmbienteESocial"));                                                  \
    EXPECT_FALSE(vis("actTnmoxDPConsultaCustoIndFolha"));                                                    \
    EXPECT_FALSE(menu->MenuVisivel("Demonstrativos Gerenciais", "Consultas"));                               \
    EXPECT_TRUE(menu->MenuHabilitado("Vale Transporte", "Funcionários"));                                   \
    EXPECT_EQ(menu->MenuIndex("Utilitários"), 6);                                                            \
                                                                                                             \
    /* a later configuration row is not yet in force at the competence */                                   \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, UTILIZAPPP, CLASSIFTRIB, TIPOAMBIENTE) "        \
        "VALUES (12, DATE '2024-01-01', 1, 80, 1)");                                                         \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, UTILIZAPPP, CLASSIFTRIB, TIPOAMBIENTE) "        \
        "VALUES (12, DATE '2024-06-01', 0, 99, 2)");                                                         \
    pl::ExecutarSQLDireto(                                                                                   \
        "UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = DATE '2024-02-01' WHERE CODIGOEMPRESA = 12");     \
    pl::nConfig().SetValor("HabilitarConsultaCustoIndicadoresFolha", "1");                                   \
    pl::ControleUsuario()->SetAdministrador(true);                                                           \
    pl::SetEhUsoInterno(false);                                                                              \
    pl::SetarValorExternalVar("gUtilValeTransp", "1");                                                       \
    staffdesk::HabilitarDesabilitarActions(&lista);                                                          \
    EXPECT_TRUE(hab("actTnMoxDMLaudoMedico"));                                                               \
    EXPECT_TRUE(menu->MenuHabilitado("PPP", "Configurações"));                                               \
    EXPECT_TRUE(hab("actTnMoxDMeSocialIsentas"));                                                            \
    EXPECT_TRUE(hab("actTnMoxDMLotacaoTributaria"));                                                         \
    EXPECT_TRUE(vis("actTnMoxDMLotacaoTributaria"));                                                         \
    EXPECT_FALSE(hab("actTnMoxDMLotacao"));                                                                  \
    EXPECT_FALSE(vis("actTnMoxDMLotacao"));                                                                  \
    /* in production, an administrator outside internal use may not clear */                                \
    EXPECT_FALSE(hab("actTnMoxDPReiniciarAmbienteESocial"));                                                 \
    EXPECT_FALSE(menu->MenuVisivel("Limpar Transações Ambiente de Testes - Tovaris", "Correção"));           \
    EXPECT_TRUE(vis("actTnmoxDPConsultaCustoIndFolha"));                                                     \
    EXPECT_TRUE(menu->MenuVisivel("Demonstrativos Gerenciais", "Consultas"));                                \
    EXPECT_FALSE(menu->MenuHabilitado("Vale Transporte", "Funcionários"));                                   \
    pl::SetEhUsoInterno(true);                                                                               \
    staffdesk::HabilitarDesabilitarActions(&lista);                                                          \
    EXPECT_TRUE(hab("actTnMoxDPReiniciarAmbienteESocial"));                                                  \
    pl::SetEhUsoInterno(false);                                                                              \
                                                                                                             \
    /* without a menu form the main menu is left alone */                                                   \
    pl::LimparEstadoMenu();                                                                                  \
    pl::SetFormMenuPrincipal(false);                                                                         \
    staffdesk::HabilitarDesabilitarActions(&lista);                                                          \
    pl::SetFormMenuPrincipal(true);                                                                          \
    EXPECT_TRUE(pl::FormMenuPrincipal()->MenuHabilitado("Vale Transporte", "Funcionários"));                 \
    EXPECT_FALSE(pl::FormMenuPrincipal()->MenuIndex("Utilitários").has_value());                             \
  }

}  // namespace teste
