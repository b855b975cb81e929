/*
 * Runs the payroll calculation screen against a small database and checks its panel, its filters,
 * the refusals before a run and the period it calculates, both as desktop and as HTTP server
 * program. A derived fixture names the connection through Tipo(), and the macro turns the shared
 * test bodies into tests of that fixture. SetUp opens the database, loads the plug-in, clears the
 * globals and inserts one company with four periods. A test then normally calls Selecionar before
 * it creates or runs the screen, because the selection travels through process-wide variables and
 * not through arguments. The tests destroy the screens they create themselves, ahead of the
 * unloading in TearDown.
 */
#pragma once
// Cases of the payroll calculation screen over a database, run unchanged on
// Firebird and on PostgreSQL: the plug-in is loaded, the screen is run as
// the host runs it, and the checks that stop the run write nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/EstadoMenu.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Pesquisa.h"
#include "staffdesk/calculation/nmoxDPCalculo.h"
#include "staffdesk/frame/nMoxValidarAdmissaoPendente.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste {

// The fixture holds the database and the plug-in but no screen, so a test that creates one must
// also destroy it before it ends. Some tests do so in their last statement; those that loop or
// expect exceptions use a local TLiberar, whose destructor also runs on continue and when an
// ASSERT returns early. Where a TnModoSaver is present it is declared before TLiberar: locals are
// destroyed in reverse order, so the screen goes while the mode it was created under is still in
// force. Keep that order when adding a test.
class CasosTelaCalculo : public ::testing::Test {
 protected:
  // The one thing a concrete fixture has to supply. SetUp hands the value to TBancoTeste::Novo,
  // and the test bodies do not look at it, so expected texts, dates and row orders must hold for
  // whichever connection is chosen. SQL added to the macro must likewise be accepted by both
  // databases; the existing rows keep to plain INSERT statements and DATE literals for that.
  virtual pl::TTipoCon Tipo() const = 0;

  // Leaves the globals empty on purpose: no company or period is selected when a test body starts,
  // and the test chooses its own. The connection has to be open before the inserts, and the
  // plug-in loaded before a body creates a screen by name. Rows that only one test needs, such as
  // company 2, its May period or the pending admissions, are inserted in that test and not here,
  // since extra rows would change what the other tests list or count.
  void SetUp() override {
    // Company 1 and the four periods are inserted again for each test, and several tests add a
    // company 2 of their own with different data around it. The tests therefore count on a
    // database without rows from the test before; the checks that expect zero rows after a refused
    // run depend on the same thing.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // The skip returns from SetUp at once, so nothing below is run and the test body is left out.
    // GoogleTest still calls TearDown, which then finds modulo_ null and has nothing to unload.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // The calls that insert and count rows take no connection argument, so they depend on the
    // database opened here. Moving an insert above this line would leave it without the test's
    // database.
    banco_->Abrir();
    // The tests name the screen as TnmoxDPCalculo, or as actTnmoxDPCalculo for its action, and
    // this load has to come first. Most then work through the platform base class. The filter
    // rules they check are these: an establishment, a union or more than one company disables
    // Funcs, so "1;2" in Empresas disables it and "1" alone enables it again. A processing group
    // empties and disables Empresas, while a union already given, such as "4", stays and keeps
    // Funcs disabled.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Variables left by an earlier test in the same process would act as a selection.
    // MissingSelectionStopsTheRunWithItsCode depends on this line: it sets gCodigoEmpresa alone
    // and expects the code csSelecao with exactly one name in the list, CodigoPerCalculo. A period
    // left over from another test would let that run go on.
    pl::LimparExternalVars();
    // The rows run in the order written, the company first. The differences between the periods
    // carry the tests. Period 2 points to period 1, has discount kind 3 and is paid on 10 April
    // instead of 5 April, which the panel must show. Periods 3 and 4 both have union 7, but only 3
    // is of type 5, so a refusal on the union alone would wrongly stop 4. Period 4 is also the one
    // in April, which tells it apart from the March selection in the automated run. The
    // OPCAOSISTEMA row is needed to get past the options check; one test deletes it to provoke
    // that message.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (1)",
             "INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 1)",
             // 1 monthly, 2 complementary of 1, 3 type 5 with an agreement union, 4 type 1 with the same
             // union.
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (1, 1, 1, DATE '2024-03-01', DATE '2024-03-01', "
             "DATE '2024-03-31', DATE '2024-04-05', 1)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, SEQ, CODIGOPERCALCCOMPL, TIPODCTOCOMPL) VALUES (1, 2, 2, DATE "
             "'2024-03-01', "
             "DATE '2024-03-01', DATE '2024-03-31', DATE '2024-04-10', 2, 1, 3)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, SEQ, CODIGOSINDDISSIDIOEMP) VALUES (1, 3, 5, DATE '2024-03-01', "
             "DATE '2024-03-01', DATE '2024-03-31', DATE '2024-04-05', 3, 7)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, SEQ, CODIGOSINDDISSIDIOEMP) VALUES (1, 4, 1, DATE '2024-04-01', "
             "DATE '2024-04-01', DATE '2024-04-30', DATE '2024-05-05', 4, 7)",
         })
      pl::ExecutarSQLDireto(sql);
  }

  // Undoes what SetUp left in the process. The screens are gone by now, since the test bodies
  // destroy them, and this must stay so: their class belongs to the plug-in unloaded here. Other
  // process-wide state is handled where it is changed: the mode flags by TnModoSaver locals, and
  // the disabled action by LimparEstadoMenu, called right after the run and before the checks on
  // its result.
  void TearDown() override {
    // SetUp clears these as well, but that protects only the tests of this fixture. Clearing them
    // here keeps the last selection from reaching a test of another fixture in the same program.
    pl::LimparExternalVars();
    // The test for null covers a skipped test, where no plug-in was loaded. The database object is
    // a member and is destroyed after TearDown returns, so it is still there while the plug-in is
    // unloaded.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Plays the part of the selection made in the host: Selecionar(1, 2) makes a newly configured
  // panel show CodigoEmpresa "1" and CodigoPerCalculo "2", and from that period CodigoPerCalcCompl
  // "1". Call it before creating or running the screen, since the panel takes these values when it
  // is configured. The values are stored as text, and nothing here checks that the company or the
  // period has a row.
  void Selecionar(int empresa, int periodo) {
    // Gives the panel its company, which a test may then change. With the panel moved to company
    // 2, the HTTP server program calculates that company's period 1, of May 2024. On the desktop
    // the selected period 1 is March in company 1 and another month in company 2, so the run is
    // refused and Calculo() stays null. The look-ups start from this company too: Estabs lists "1
    // Matriz Um" and "3 Filial Um" for company 1, and only "2 Matriz Dois" once Empresas is "2".
    pl::SetarValorExternalVar("gCodigoEmpresa", std::to_string(empresa));
    // Kept equal to the selected company here; the pending admissions test later sets it to 3 by
    // itself, to show that an empty Empresas falls back on the active company. That test's first
    // call uses the range "1-3": companies 1 and 2, with layouts 7 and 9, are listed, while
    // company 3, with layout 5, is not. The list is ordered by company and contract and not by
    // insertion, so Caio (4) comes before Ana (9), and Bia of company 2 comes last although
    // inserted first. A row already integrated is left out.
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", std::to_string(empresa));
    // Decides which rule a test meets. Period 3 is refused for the agreement and period 4 is not.
    // In the HTTP server program, period 2, of discount kind 3, asks for
    // pConsiderarHistoricoSalario and rejects an empty choice, while period 1 disables the item
    // and forces it from "1" to "0"; on the desktop the "1" stands for both. The automated
    // calculation is the exception: its test selects period 1 here, gives 4 on the panel, and
    // expects the April dates of period 4.
    pl::SetarValorExternalVar("gCodigoPerCalculo", std::to_string(periodo));
  }

  // The table name is joined into the text because SQL takes parameters for values and not for
  // identifiers; the callers pass literals. Unlike a plain column query, COUNT(*) without grouping
  // returns one row even for an empty table, so the field is read without testing for an empty
  // result.
  static int Linhas(const char* tabela) {
    // The refusal test calls this for FUNCPERCALCULO and CALCULOEVENTO. SetUp inserts into
    // neither, so a count above zero can come only from the run that should have stopped. It is
    // checked besides the result code and the message because a run could report a failure after
    // having written part of its rows.
    return pl::ExecutarSQL(std::string("select count(*) from ") + tabela)->Fields(0)->AsInteger();
  }

  // Null when the test is skipped. As a member it outlives both the test body and TearDown, so the
  // database object is still there when screens are destroyed and the plug-in is unloaded. Moving
  // its release into TearDown would have to come after those steps.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Stays null until the plug-in is loaded, and that is what TearDown tests. The web and automated
  // tests need Calculo(), which they reach with a static_cast to the concrete screen class; that
  // cast checks nothing at run time, so the class name given to CriarDM must match the type. Those
  // two also create the screen under an instance name, "Web" or "Auto", and must pass the same
  // name when destroying it.
  pl::TnModulo modulo_ = nullptr;
};

// The period's dates and types reach the panel when the screen is configured.
#define CASOS_TELA_CALCULO(Fixture)                                                                          \
  TEST_F(Fixture, ConfiguredScreenShowsThePeriodAndItsTypes) {                                               \
    Selecionar(1, 2);                                                                                        \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalculo");                                                 \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                      \
    ASSERT_NE(tela, nullptr);                                                                                \
    EXPECT_EQ(tela->Param("CodigoEmpresa"), "1");                                                            \
    EXPECT_EQ(tela->Param("CodigoPerCalculo"), "2");                                                         \
    EXPECT_EQ(tela->Param("CodigoPerCalcCompl"), "1");                                                       \
    EXPECT_EQ(tela->Param("TipoDctoCompl"), "3");                                                            \
    EXPECT_EQ(tela->Item("DataFinal").GetText(), "31/03/2024");                                              \
    EXPECT_EQ(tela->Item("DataPgto").GetText(), "10/04/2024");                                               \
    pl::DestruirDMDefinitivo(dm);                                                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, FilterItemsFollowTheProcessingGroupAndEachOther) {                                         \
    Selecionar(1, 1);                                                                                        \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalculo");                                                 \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                      \
    ASSERT_NE(tela, nullptr);                                                                                \
    const char* filtros[] = {"Empresas", "Estabs", "Organs", "Funcs", "Sinds", "TiposContrs"};               \
    for (const char* a : filtros) EXPECT_TRUE(tela->EdEnabledField(a)) << a;                                 \
    tela->Item("Estabs").SetValue("2");                                                                      \
    EXPECT_FALSE(tela->EdEnabledField("Funcs"));                                                             \
    tela->Item("Estabs").SetValue("");                                                                       \
    tela->Item("Empresas").SetValue("1;2");                                                                  \
    EXPECT_FALSE(tela->EdEnabledField("Funcs"));                                                             \
    tela->Item("Empresas").SetValue("1");                                                                    \
    EXPECT_TRUE(tela->EdEnabledField("Funcs"));                                                              \
    tela->Item("Sinds").SetValue("4");                                                                       \
    tela->Item("CodigoGrupoProc").SetValue("1");                                                             \
    /* the group takes the companies' place; the other filters narrow its run (the union keeps the           \
       contracts disabled) */                                                                                \
    for (const char* a : filtros) {                                                                          \
      const std::string f = a;                                                                               \
      EXPECT_EQ(tela->EdEnabledField(a), f != "Empresas" && f != "Funcs") << a;                              \
      EXPECT_EQ(tela->Param(a), f == "Sinds" ? "4" : "") << a;                                               \
    }                                                                                                        \
    pl::DestruirDMDefinitivo(dm);                                                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PendingAdmissionsOfSimplifiedLayoutCompaniesAreListed) {                                   \
    for (                                                                                                    \
        const char* sql : {                                                                                  \
            "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",                           \
            "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Tres')",                           \
            "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, VERSAOLEIAUTEESOCIAL) VALUES (1, DATE "     \
            "'2021-01-01', 7)",                                                                              \
            "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, VERSAOLEIAUTEESOCIAL) VALUES (2, DATE "     \
            "'2021-01-01', 9)",                                                                              \
            "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, VERSAOLEIAUTEESOCIAL) VALUES (3, DATE "     \
            "'2021-01-01', 5)",                                                                              \
            "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, INTEGRADOFUNCCONTRATO) " \
            "VALUES (2, 45, 'Bia', '0')",                                                                    \
            "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, INTEGRADOFUNCCONTRATO) " \
            "VALUES (1, 9, 'Ana', '0')",                                                                     \
            "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, INTEGRADOFUNCCONTRATO) " \
            "VALUES (1, 4, 'Caio', '0')",                                                                    \
            "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, INTEGRADOFUNCCONTRATO) " \
            "VALUES (1, 5, 'Integrado', '1')",                                                               \
            "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, INTEGRADOFUNCCONTRATO) " \
            "VALUES (3, 7, 'Outro leiaute', '0')",                                                           \
        })                                                                                                   \
      pl::ExecutarSQLDireto(sql);                                                                            \
    Selecionar(1, 1);                                                                                        \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalculo");                                                 \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                      \
    ASSERT_NE(tela, nullptr);                                                                                \
    staffdesk::TnMoxValidarAdmissaoPendente v;                                                               \
    v.Empresas = "1-3";                                                                                      \
    v.FormDovodOroza = tela;                                                                                 \
    v.ValidarAdmissaoNaoIntegrada();                                                                         \
    ASSERT_EQ(tela->MsgTreeProprio().Quantidade(), 2u);                                                      \
    EXPECT_EQ(tela->MsgTreeProprio().No(1)->Texto,                                                           \
              "Empregado não calculado, cadastro em aberto na área de admissão. Verifique!");                \
    EXPECT_EQ(tela->MsgTreeProprio().No(2)->Texto,                                                           \
              "Empresa: 1\r\nFuncionário: 4 - Caio\r\nFuncionário: 9 - Ana\r\nEmpresa: 2\r\n"              \
              "Funcionário: 45 - Bia");                                                                      \
    tela->LimparMsgTreeLista();                                                                              \
    v.Empresas = "3";                                                                                        \
    v.ValidarAdmissaoNaoIntegrada(); /* only a company of another layout pends */                            \
    EXPECT_EQ(tela->MsgTreeProprio().Quantidade(), 0u);                                                      \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "3");                                                   \
    v.Empresas = "";                                                                                         \
    v.ValidarAdmissaoNaoIntegrada(); /* active company on another layout: nothing */                         \
    EXPECT_EQ(tela->MsgTreeProprio().Quantidade(), 0u);                                                      \
    pl::DestruirDMDefinitivo(dm);                                                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, RequestsRefusedBeforeTheRunWriteNothing) {                                                 \
    struct Caso {                                                                                            \
      int periodo;                                                                                           \
      std::string empresas;                                                                                  \
      std::string mensagem;                                                                                  \
    } casos[] = {                                                                                            \
        {3, "1",                                                                                             \
         "Dissídio presente no Cálculo. O Cálculo deve ser realizado pela Área de Trabalho de "          \
         "Dissídio."},                                                                                       \
        {1, "", "Nenhuma Empresa Selecionada!"},                                                             \
    };                                                                                                       \
    for (const Caso& c : casos) {                                                                            \
      Selecionar(1, c.periodo);                                                                              \
      pl::TnResultadoExecucao r = pl::ExecutarTela({"actTnmoxDPCalculo", {{"Empresas", c.empresas}}});       \
      EXPECT_EQ(r.Codigo, pl::csFalha) << c.mensagem;                                                        \
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;                               \
      EXPECT_EQ(Linhas("FUNCPERCALCULO"), 0);                                                                \
      EXPECT_EQ(Linhas("CALCULOEVENTO"), 0);                                                                 \
    }                                                                                                        \
    /* the selection disabled the screen's action: the period is calculated */                               \
    pl::EdEnabledAcao("actTnmoxDPCalculo", false);                                                           \
    Selecionar(1, 1);                                                                                        \
    pl::TnResultadoExecucao calc = pl::ExecutarTela({"actTnmoxDPCalculo", {{"Empresas", "1"}}});             \
    pl::LimparEstadoMenu();                                                                                  \
    EXPECT_EQ(calc.Codigo, pl::csFalha);                                                                     \
    EXPECT_NE(calc.Mensagem.find("Período de cálculo selecionado já está calculado!"), std::string::npos)    \
        << calc.Mensagem;                                                                                    \
    EXPECT_EQ(Linhas("FUNCPERCALCULO"), 0);                                                                  \
    pl::ExecutarSQLDireto("DELETE FROM OPCAOSISTEMA");                                                       \
    Selecionar(1, 1);                                                                                        \
    pl::TnResultadoExecucao r = pl::ExecutarTela({"TnmoxDPCalculo", {{"Empresas", "1"}}});                   \
    EXPECT_EQ(r.Codigo, pl::csFalha);                                                                        \
    EXPECT_EQ(r.Mensagem.find("Para Calcular é necessário configurar a opção do sistema\r\nMenu: "       \
                              "Configurações/Opções Gerais") != std::string::npos,                           \
              true)                                                                                          \
        << r.Mensagem;                                                                                       \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, TypeOneWithAnAgreementUnionIsNotStoppedByTheAgreementCheck) {                              \
    Selecionar(1, 4);                                                                                        \
    pl::TnResultadoExecucao r = pl::ExecutarTela({"TnmoxDPCalculo", {{"Empresas", "1"}}});                   \
    EXPECT_EQ(r.Mensagem.find("Dissídio presente"), std::string::npos) << r.Mensagem;                        \
  }                                                                                                          \
                                                                                                             \
  /* Inside the HTTP server program the run reads the period of the panel's */                               \
  /* company when it starts (the page gives the company after the form is  */                                \
  /* configured); on the desktop the selection's, shown on the panel.      */                                \
  TEST_F(Fixture, TheWebExecutableCalculatesThePeriodOfThePanelsCompany) {                                   \
    for (const char* sql : {                                                                                 \
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')",                  \
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (2)",                                         \
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "         \
             "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (2, 1, 1, DATE '2024-05-01', "         \
             "DATE '2024-05-01', DATE '2024-05-31', DATE '2024-06-06', 1)",                                  \
         })                                                                                                  \
      pl::ExecutarSQLDireto(sql);                                                                            \
    struct Caso {                                                                                            \
      bool web;                                                                                              \
      int mes;                                                                                               \
      int pgto;                                                                                              \
    } casos[] = {{true, 5, 6}, {false, 3, 5}};                                                               \
    for (const Caso& k : casos) {                                                                            \
      SCOPED_TRACE(k.web ? "web" : "desktop");                                                               \
      pl::TnModoSaver modo(pl::TnModo::EhHttpExe, k.web);                                                    \
      Selecionar(1, 1); /* the selection: company 1, March 2024 */                                           \
      /* static: a dynamic_cast would link the screen into the tests */                                      \
      auto* tela = static_cast<staffdesk::TnmoxDPCalculo*>(pl::CriarDM("TnmoxDPCalculo", nullptr, "Web"));   \
      struct TLiberar {                                                                                      \
        ~TLiberar() { pl::DestruirDM("TnmoxDPCalculo", "Web"); }                                             \
      } liberar;                                                                                             \
      ASSERT_NE(tela, nullptr);                                                                              \
      EXPECT_EQ(tela->Param("CodigoEmpresa"), "1");                                                          \
      EXPECT_EQ(tela->Param("CodigoPerCalculo"), "1");                                                       \
      tela->Item("CodigoEmpresa").SetValue("2");                                                             \
      tela->Item("Empresas").SetValue("2");                                                                  \
      std::string recusa;                                                                                    \
      try {                                                                                                  \
        tela->Executar(); /* no contract: the runner may refuse */                                           \
      } catch (const pl::EnParam& e) {                                                                       \
        recusa = e.what();                                                                                   \
      } catch (const std::exception&) {                                                                      \
      }                                                                                                      \
      if (!k.web) {                                                                                          \
        /* the selection's period 1 (March) is another month in company 2 (May): not applied to it */        \
        EXPECT_EQ(recusa, "Empresas: o período de cálculo 1 da empresa 1 (de competência 03/2024, tipo 1) é "  \
                          "outro período na empresa 2 (de competência 05/2024, tipo 1); nada foi calculado."); \
        EXPECT_EQ(tela->Calculo(), nullptr);                                                                 \
        continue;                                                                                            \
      }                                                                                                      \
      ASSERT_NE(tela->Calculo(), nullptr);                                                                   \
      const TCalculoFolha& c = *tela->Calculo();                                                             \
      EXPECT_EQ(c.CodigoPerCalculo, 1);                                                                      \
      EXPECT_EQ(c.Compet, pl::EncodeDate(2024, k.mes, 1));                                                   \
      EXPECT_EQ(c.DataInicial, pl::EncodeDate(2024, k.mes, 1));                                              \
      EXPECT_EQ(c.DataFinal, pl::EncodeDate(2024, k.mes, 31));                                               \
      EXPECT_EQ(c.DataPgto, pl::EncodeDate(2024, k.mes + 1, k.pgto));                                        \
      EXPECT_EQ(c.Empresas, "2");                                                                            \
    }                                                                                                        \
    /* the automated calculation gives its own period, another competence */                                 \
    pl::TnModoSaver web(pl::TnModo::EhHttpExe, true);                                                        \
    pl::TnModoSaver auto_(pl::TnModo::EhCalcAutoFolha, true);                                                \
    Selecionar(1, 1);                                                                                        \
    auto* tela = static_cast<staffdesk::TnmoxDPCalculo*>(pl::CriarDM("TnmoxDPCalculo", nullptr, "Auto"));    \
    struct TLiberar {                                                                                        \
      ~TLiberar() { pl::DestruirDM("TnmoxDPCalculo", "Auto"); }                                              \
    } liberar;                                                                                               \
    ASSERT_NE(tela, nullptr);                                                                                \
    tela->Item("CodigoEmpresa").SetValue("1");                                                               \
    tela->Item("CodigoPerCalculo").SetValue("4");                                                            \
    tela->Item("Empresas").SetValue("1");                                                                    \
    try {                                                                                                    \
      tela->Executar();                                                                                      \
    } catch (const std::exception&) {                                                                        \
    }                                                                                                        \
    ASSERT_NE(tela->Calculo(), nullptr);                                                                     \
    EXPECT_EQ(tela->Calculo()->CodigoPerCalculo, 4);                                                         \
    EXPECT_EQ(tela->Calculo()->Compet, pl::EncodeDate(2024, 4, 1));                                          \
    EXPECT_EQ(tela->Calculo()->DataFinal, pl::EncodeDate(2024, 4, 30));                                      \
  }                                                                                                          \
                                                                                                             \
  /* Inside the HTTP server program the filters follow the command line's */                                 \
  /* rules (a processing group excludes the companies, employees exclude  */                                 \
  /* the other filters), and establishments, organogram classifications   */                                 \
  /* and employees have their look-ups, of the calculation's companies;   */                                 \
  /* the value kinds are the command line's.                              */                                 \
  TEST_F(Fixture, TheWebExecutablesFiltersFollowTheCommandLinesRules) {                                      \
    for (const char* sql : {                                                                                 \
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')",                  \
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz Um')",         \
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 3, 'Filial Um')",         \
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (2, 2, 'Matriz Dois')",       \
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES "        \
             "(1, 1, '01.02', 'Loja')",                                                                      \
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES "        \
             "(2, 2, '07', 'Fabrica')",                                                                      \
         })                                                                                                  \
      pl::ExecutarSQLDireto(sql);                                                                            \
    const char* filtros[] = {"Empresas", "Estabs", "Organs", "Funcs", "Sinds", "TiposContrs"};               \
    std::map<std::string, pl::TnTipoValor> tipos;                                                            \
    for (bool web : {false, true}) {                                                                         \
      SCOPED_TRACE(web ? "web" : "desktop");                                                                 \
      pl::TnModoSaver modo(pl::TnModo::EhHttpExe, web);                                                      \
      Selecionar(1, 1);                                                                                      \
      pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalculo");                                               \
      struct TLiberar {                                                                                      \
        pl::TnComponent* dm;                                                                                 \
        ~TLiberar() { pl::DestruirDMDefinitivo(dm); }                                                        \
      } liberar{dm};                                                                                         \
      auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                    \
      ASSERT_NE(tela, nullptr);                                                                              \
      for (const char* a : filtros) {                                                                        \
        if (!web) tipos[a] = tela->Item(a).Tipo();                                                           \
        if (web) {                                                                                           \
          EXPECT_EQ(tela->Item(a).Tipo(), tipos[a]) << a;                                                    \
        }                                                                                                    \
      }                                                                                                      \
      EXPECT_EQ(pl::TemPesquisa(tela->Item("Estabs")), web);                                                 \
      EXPECT_EQ(pl::TemPesquisa(tela->Item("Organs")), web);                                                 \
      /* the employees' look-up screen is another plug-in's (the web API test) */                            \
      EXPECT_EQ(tela->Item("Funcs").Dicionario, web ? "DICCODIGOFUNCS" : "CODIGOFUNCCONTR");                 \
      /* organogram classifications are hierarchical text codes */                                           \
      EXPECT_NO_THROW(tela->Item("Organs").SetValue("01.02;07"));                                            \
      tela->Item("Organs").SetValue("");                                                                     \
      tela->Item("Estabs").SetValue("1");                                                                    \
      EXPECT_FALSE(tela->EdEnabledField("Funcs"));                                                           \
      tela->Item("Sinds").SetValue("4");                                                                     \
      tela->Item("CodigoGrupoProc").SetValue("1");                                                           \
      /* the group takes the companies' place; the other filters narrow its run */                           \
      for (const char* a : filtros)                                                                          \
        EXPECT_EQ(tela->EdEnabledField(a), std::string(a) != "Empresas" && std::string(a) != "Funcs") << a;  \
      EXPECT_EQ(tela->Param("Empresas"), "");                                                                \
      EXPECT_EQ(tela->Param("Estabs"), "1");                                                                 \
      EXPECT_EQ(tela->Param("Sinds"), "4");                                                                  \
      if (!web) continue;                                                                                    \
      tela->Item("CodigoGrupoProc").SetValue("");                                                            \
      /* the rows of the panel's company only; then of the companies chosen */                               \
      auto chaves = [&](const char* alias) {                                                                 \
        std::vector<std::string> r;                                                                          \
        for (const pl::TnLinhaPesquisa& l : pl::ListarPesquisa(*tela, alias, {}).Linhas)                     \
          r.push_back(l.Chave + " " + l.Descricao + (l.Marcada ? " *" : ""));                                \
        return r;                                                                                            \
      };                                                                                                     \
      EXPECT_EQ(chaves("Estabs"), (std::vector<std::string>{"1 Matriz Um *", "3 Filial Um"}));               \
      tela->Item("Organs").SetValue("01");                                                                   \
      EXPECT_EQ(chaves("Organs"), (std::vector<std::string>{"01.02 Loja"}));                                 \
      tela->Item("Empresas").SetValue("2");                                                                  \
      EXPECT_EQ(chaves("Estabs"), (std::vector<std::string>{"2 Matriz Dois"}));                              \
      EXPECT_EQ(chaves("Organs"), (std::vector<std::string>{"07 Fabrica"}));                                 \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  /* Inside the HTTP server program "Considerar Histórico Salarial" is     */                                \
  /* asked only for a period of discount kind 3, and is 0 otherwise; on    */                                \
  /* the desktop the clerk's choice stands.                                */                                \
  TEST_F(Fixture, TheWebExecutableAsksTheSalaryHistoryOnlyForAClaimsPeriod) {                                \
    struct Caso {                                                                                            \
      bool web;                                                                                              \
      int periodo;                                                                                           \
      bool pede;                                                                                             \
      std::string valor;                                                                                     \
    } casos[] = {{true, 2, true, "1"}, {true, 1, false, "0"}, {false, 1, true, "1"}, {false, 2, true, "1"}};  \
    for (const Caso& k : casos) {                                                                            \
      SCOPED_TRACE(std::string(k.web ? "web" : "desktop") + ", período " + std::to_string(k.periodo));       \
      pl::TnModoSaver modo(pl::TnModo::EhHttpExe, k.web);                                                    \
      Selecionar(1, k.periodo);                                                                              \
      pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalculo");                                               \
      struct TLiberar {                                                                                      \
        pl::TnComponent* dm;                                                                                 \
        ~TLiberar() { pl::DestruirDMDefinitivo(dm); }                                                        \
      } liberar{dm};                                                                                         \
      auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                    \
      ASSERT_NE(tela, nullptr);                                                                              \
      tela->Item("pConsiderarHistoricoSalario").SetValue("1");                                               \
      const pl::TnpqParamItem& item = tela->Item("pConsiderarHistoricoSalario");                             \
      EXPECT_EQ(item.Enabled, k.pede);                                                                       \
      EXPECT_EQ(item.Requerid, k.web && k.pede);                                                             \
      EXPECT_EQ(tela->Param("pConsiderarHistoricoSalario"), k.valor);                                        \
      if (k.web && k.pede) { /* asked: the web requires a choice */                                          \
        tela->Item("pConsiderarHistoricoSalario").SetValue("");                                              \
        EXPECT_THROW(tela->npqDovodOroza->ValidarObrigatorios(), pl::EnParam);                               \
      }                                                                                                      \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, MissingSelectionStopsTheRunWithItsCode) {                                                  \
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");                                                        \
    pl::TnResultadoExecucao r = pl::ExecutarTela({"TnmoxDPCalculo", {}});                                    \
    EXPECT_EQ(r.Codigo, pl::csSelecao);                                                                      \
    ASSERT_EQ(r.SelecaoFaltante.size(), 1u);                                                                 \
    EXPECT_EQ(r.SelecaoFaltante[0], "CodigoPerCalculo");                                                     \
  }

}  // namespace teste
