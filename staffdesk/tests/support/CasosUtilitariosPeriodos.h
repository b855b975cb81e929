/*
 * Runs the correction and period screens against a real database and checks the result codes, the
 * messages and the rows left in the tables. An abstract fixture prepares the database, the
 * plugins, the settings and a temporary folder, while a macro holds the cases; a concrete fixture
 * names its database type and expands the macro to get the whole set. Inside a case, rows go in
 * through Sql and Periodo, grid contents through Arquivo, Rodar executes a screen by name and
 * Texto reads tables back as one comparable string. The cases also touch process-wide state
 * (external variables, configuration values, dialog answers, output settings), so SetUp and
 * TearDown must bracket each of them.
 */
#pragma once
// The correction utilities' catalogue and the period tools, run as the
// host runs them, on both databases: the menu actions and their rule, the
// GPS conversion correction, the deletion of calculated events, the period
// renumbering and move, the period duplication, the calculation sequence
// and the contract calculation order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/tests/support/ConsultaTexto.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/utilities/nMoxDPCorrecaoPeriodoCalculo.h"
#include "staffdesk/utilities/nMoxMiddleManExcluirPerCalcAuto.h"

namespace teste {

// Abstract because of Tipo: a concrete fixture for one database derives from it and is then handed
// to the macro at the end. GoogleTest builds a new object for each test, so the fields below start
// afresh every time, but the singletons reached through pl:: do not, and SetUp and TearDown have
// to reset those by hand. The helpers are protected, which is enough because TEST_F makes each
// case a class derived from the fixture.
class CasosUtilitariosPeriodos : public ::testing::Test {
 protected:
  // The one thing a concrete fixture must supply. It is asked for in SetUp and not in a
  // constructor, because a virtual call made while the base is being constructed would not reach
  // the derived class. The answer should depend on nothing that SetUp prepares, since it is needed
  // before anything else exists.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: database first, then the plugins, then the shared state, then the rows that
  // the cases take for granted. A derived fixture that overrides this has to call it and then
  // check IsSkipped(), because a skip returns from this function only and not from its caller.
  void SetUp() override {
    // Novo may give back null, and that is treated as "this database is not available here" and
    // not as a failure. The object is kept in a field so that it stays alive through the test body
    // and TearDown.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp at once, so nothing below runs, the test body is not entered
    // and the case is reported as skipped, not failed. TearDown is still called by GoogleTest
    // after a skip, with both plugin handles null.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // Has to come before the inserts at the end of SetUp, which go through Sql without naming a
    // connection. The case that compares TabelasDoPeriodoCalculo with the tables found by their
    // columns also relies on the database opened here.
    banco_->Abrir();
    // Loaded before any test body because the cases ask for screens and menu actions by name, as
    // text. STAFFDESK_PLUGIN and RECORDSDESK_PLUGIN must both be defined wherever this header is
    // included. The handle is kept for TearDown to unload.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // A second plugin with its own handle, loaded after the first. TearDown unloads the two in the
    // opposite order, so keep both places in step if a third is added.
    recordsdesk_ = pl::CarregarPlugin(pl::JuntoAoPrograma(RECORDSDESK_PLUGIN));
    // The duplication cases read gCodigoEmpresaAtiva from here and set it to 2, to an empty text
    // and to 77. Clearing it first means that a case which says nothing about the active company
    // really runs without one, even if something else in the process had set it before.
    pl::LimparExternalVars();
    // Answers are matched to a question by a piece of its text, such as "irreversível", and live
    // in a singleton. The deletion case shows why a clean start matters: of 6 stored results it
    // answers "Não" and expects 6 still there, then answers "Sim" for period 2 and events 1..10
    // and expects 2 to go, leaving 1:1, 1:2, 1:30 and 2:30. A leftover answer could turn the first
    // half into the second.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The process id keeps apart test processes that run at the same time, and the test name keeps
    // apart cases within one process. With process 4321 the last case gets
    // utilper-4321-AOrdemDeCalculoDosContratosDoEmpregado. The fixture's name is not part of it,
    // so the same case run for two databases in one process reuses the folder name, and the
    // removal in TearDown is what gives the second run an empty one. current_test_info() is
    // non-null here because SetUp already counts as part of the running test.
    dir_ = std::filesystem::temp_directory_path() /
           ("utilper-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Needed before Arquivo is used, because opening an ofstream creates a file but not its
    // folder. A folder that already exists is not an error for this call. If the creation itself
    // fails it throws, and the case then fails in SetUp instead of later with a puzzling grid
    // error.
    std::filesystem::create_directories(dir_);
    // The copy must be taken before the next line changes Pasta. Swapped, the saved settings would
    // already hold the temporary folder, and TearDown would put back a path that it is about to
    // delete.
    saida_ = pl::ConfigSaida();
    // ConfigSaida() gives access to one shared object, so this changes the setting for everything
    // in the process until TearDown restores it. What is written under Pasta during the case lands
    // in the test's own folder and goes away with it.
    pl::ConfigSaida().Pasta = dir_.string();
    // Three companies, because several cases need a bystander. The renumbering works on 1 and 2
    // and expects the rows of 3 unchanged and no "Empresa 3" in the messages; the duplication
    // copies from 1 into 2. Keep 77 out of this list: one case relies on it being unregistered.
    // Add no periods here either, since that same case counts the periods outside company 1 and
    // expects 0.
    for (int e : {1, 2, 3})
      Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, :N)",
          pl::VarArrayOf({e, "Empresa " + std::to_string(e)}));
    // The calculation kinds that the cases give to Periodo. Kind 7 is there to be left out: the
    // duplication case has periods 5, 6 and 7 of kinds 1, 7 and 2 in company 1, and expects
    // company 2 to receive just two, 41 of kind 1 and 42 of kind 2, numbered on from its own
    // period 40. Kind 3 serves the calculation sequence case, as the second July period of company
    // 2.
    for (int t : {1, 2, 3, 7})
      Sql("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (:T, :D)",
          pl::VarArrayOf({t, "Tipo " + std::to_string(t)}));
  }
  // Undoes the shared state first and unloads the plugins after that, so the plugins are still
  // present while settings and answers are being cleared. The database object is not released
  // here: it goes when the fixture object is destroyed, which is after this function, so it still
  // exists while the plugins unload.
  void TearDown() override {
    // Assigns the whole saved object and not just Pasta, so a case may change other output
    // settings as well without having to restore them. Without this, the next test in the process
    // would inherit a folder that is removed a few lines below.
    pl::ConfigSaida() = saida_;
    // The first deletion case ends with "Sim" still registered for "irreversível", and it leaves
    // the clearing to this line. The case after it expects its deletions to be aborted by "Não",
    // and all 9 results to be there at the end.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The catalogue case sets UsarDPeSocial and HabilitaEsocialOcultos and finishes with the
    // values "0" and "1", which show menu entries that "0" and "0" hide. SetUp does not clear
    // configuration values, so this is the place that keeps such settings from reaching the next
    // test.
    pl::nConfig().LimparValores();
    // Done here as well as in SetUp, because tests from other fixtures may follow in the same
    // process. The duplication case without a valid company, for instance, ends with
    // gCodigoEmpresaAtiva at 77, a company that does not exist.
    pl::LimparExternalVars();
    // Last loaded, first unloaded, so anything this plugin might hold from the other one is still
    // in place while it goes. The check covers a skipped SetUp, in which neither handle was ever
    // filled in.
    if (recordsdesk_) pl::DescarregarPlugin(recordsdesk_);
    // Objects whose code lives in the plugin must be gone by now. The cases keep their action
    // lists, message trees and results as locals of the test body, and those are destroyed before
    // TearDown starts; a field holding one of them would outlive this line.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // Passing an error_code selects the overload of remove_all that reports problems in it instead
    // of throwing them. The value is not examined, so a folder that cannot be deleted does not
    // turn a passed case into a failed one.
    std::error_code ec;
    // Takes the CSV files and whatever else was written under the folder in one go. Arquivo closes
    // each file before it returns, so none of its streams is still open at this point. Another run
    // of the same case in this process would build the same path again, and so depends on this
    // removal.
    std::filesystem::remove_all(dir_, ec);
  }

  // Static on purpose: the GPS case calls it from a lambda that captures nothing, which would stop
  // compiling if this became an ordinary member. Values are bound through the Variant, with
  // VarArrayOf even for a single one, and statements without parameters leave it out. The names in
  // the SQL take the values in the order in which they first appear, and a name used twice takes
  // one value: (:E, 1, :P, :E, :P) is filled by {e, p}.
  static void Sql(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }
  // Columns are joined by ":", each row ends in ";" and a null reads as "-", so a count of six is
  // "6;". In the GPS case, option 1 for company 1 and key 7 expects
  // "1:0:-;2:1:-;3:1:9;7:0:-;21:1:-;": debits 1 and 7 lose their form and have no key, debit 20 is
  // gone, and debits 3 and 21 of company 2 are as before. Queries that can return several rows
  // need an ORDER BY, or the text may differ between databases.
  static std::string Texto(const std::string& sql) { return LinhasDaConsulta(sql); }
  // Stores a closed period directly in the table, without passing through any screen. Both dates
  // are written day first, so "01/06/2025" is the first of June. In the renumbering case, code 2
  // is June paid on 05/07 and code 1 is July paid on 05/08; the run swaps them, and the value 200
  // that was stored under code 2 is then read back under code 1.
  static void Periodo(int empresa, int codigo, int tipo, const char* compet, const char* pgto) {
    // Six placeholders but five values, because :C fills both the code and SEQ; adding a value for
    // the second :C would shift nothing into place and leave one too many. The dates are bound as
    // dates and not as text, which keeps the statement the same on both databases. FECHADO is a
    // fixed 'S' so that the renumbering case can see that the other columns travel with the code.
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO, SEQ, "
        "FECHADO) VALUES (:E, :C, :T, :M, :P, :C, 'S')",
        pl::VarArrayOf({empresa, codigo, tipo, pl::Variant::FromDate(pl::StrToDate(compet)),
                        pl::Variant::FromDate(pl::StrToDate(pgto))}));
  }
  // Turns a grid typed in a test into a file and returns its path, which is what the Grades
  // argument of Rodar is given. The first line names the columns and ";" separates fields; a
  // header alone is a grid without rows. In the contract order case "1;1;1;0;3" gives company 1's
  // contract order 3, "2;1;1;1;1" gives company 2's order 1, and "1;1;2;2;2" changes outside
  // contract 2 from 3 to 2, while the expired contract 3 keeps its 4.
  std::string Arquivo(const std::string& linhas) {
    // The counter goes up before it is used, so the first file is g1.csv. The calculation sequence
    // case asks for three files in one test and gets g1, g2 and g3; with a fixed name, a later
    // grid would overwrite an earlier one.
    const std::string a = (dir_ / ("g" + std::to_string(++n_) + ".csv")).string();
    // The stream is a temporary, destroyed at the end of this statement, and that flushes and
    // closes the file. The screen can therefore read the complete text as soon as the path is
    // returned. The text is written as given, so the caller supplies the line breaks, including
    // the last one.
    std::ofstream(a) << linhas;
    return a;
  }
  // Builds a request, executes it and hands back the result without checking it, since many cases
  // expect a refusal: csParametro for an incomplete or empty selection, csAbortado for a question
  // answered "Não". The caller must look at Codigo itself, and usually prints Mensagem with it so
  // that a failure explains itself. Grids and buttons default to none, as most of these screens
  // need just their values.
  pl::TnResultadoExecucao Rodar(const std::string& tela, std::vector<std::pair<std::string, std::string>> valores,
                                std::vector<std::pair<std::string, std::string>> grades = {},
                                std::vector<std::string> botoes = {}) {
    // A new request for each run, so no value, grid or button carries over from one call to the
    // next. What does persist between two runs in one test is the database and the shared
    // settings, and cases that repeat a run count on that: the second renumbering finds the
    // periods already in order.
    pl::TnPedidoExecucao p;
    // The screen is chosen by its name as text. Renaming a screen therefore still compiles here,
    // and shows up as a failing run instead.
    p.Tela = tela;
    // A list of pairs, not a map, so the order is kept and a name may occur twice. The GPS case
    // uses this: it gives pOpcao as 3 and then as 1, leaves out the company and the key, and
    // expects a refusal, although 3 on its own is accepted without them.
    p.Valores = std::move(valores);
    // Each pair is a grid name, such as "Tarefas" or "Contratos", and the path of a file made by
    // Arquivo. Passing the CSV text itself in place of the path would compile just as well,
    // because both are strings.
    p.Grades = std::move(grades);
    // The order of the names counts. In the sequence case, "Gravar" alone takes company 1's
    // periods 4, 5 and 6 from 9, 7 and 0 to 0, 0 and 6: the proposed July period gets its own code
    // and the others get zero. With "Renumerar" before "Gravar" the row is unticked first, and a 9
    // put back by hand in period 4 stays.
    p.Botoes = std::move(botoes);
    // Set for all runs made through this helper, so the refusals that the cases expect, such as
    // the one for an event deletion with neither period nor event, are obtained with this check
    // turned off. A case that wants it on has to build its own request.
    p.ConferirSelecao = false;
    // The result carries the code, the message, the field concerned in Alias, the list in
    // Mensagens and the message tree in Arvore. It is returned by value, so a case can keep the
    // results of several runs side by side, as the renumbering case does with four.
    return pl::ExecutarTela(p);
  }

  // Owns the test database; null means that the case was skipped. Being declared first, it is
  // destroyed last of these fields, after TearDown has already unloaded the plugins.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Null until loaded, and TearDown depends on that to know what there is to unload. Both need
  // their own initializer, since one written after the last name would not apply to the first.
  pl::TnModulo modulo_ = nullptr, recordsdesk_ = nullptr;
  // Filled in by SetUp and unique to the process and the test. Arquivo writes here and Pasta
  // points here, and TearDown deletes it with all its contents, so nothing that should survive the
  // case may be placed in it.
  std::filesystem::path dir_;
  // A copy of the output settings as they were before SetUp changed them, not a reference, so
  // later changes to the shared object do not reach it.
  pl::TnConfigSaida saida_;
  // Numbers the files made by Arquivo. It begins at 0 again for each test, so the names are unique
  // just within that test's folder.
  int n_ = 0;
};

// Defines the cases once and repeats them for each fixture it is given. Classe must be a plain
// identifier, because TEST_F pastes it into a class name. Use block comments inside: lines are
// joined before comments are removed, so a // would swallow the rest. Failures all report the line
// of the expansion, hence the values streamed into the checks. A new table with both CODIGOEMPRESA
// and CODIGOPERCALCULO makes UmPeriodoMovidoLevaTodaTabelaChaveadaPorEle fail until
// TabelasDoPeriodoCalculo lists it; PERIODOCALCULO and FUNCPERCALCULO are left out of that
// comparison.
#define CASOS_UTILITARIOS_PERIODOS(Classe)                                                                         \
  TEST_F(Classe, OCatalogoDaAsAcoesDosUtilitariosESuaRegra) {                                                    \
    struct Caso {                                                                                                \
      const char *dpESocial, *ocultos;                                                                           \
      bool regra, oculta;                                                                                        \
    };                                                                                                           \
    for (const Caso& c : {Caso{"0", "0", false, false}, Caso{"1", "0", true, false}, Caso{"0", "1", true, true}}) { \
      pl::nConfig().SetValor("UsarDPeSocial", c.dpESocial);                                                      \
      pl::nConfig().SetValor("HabilitaEsocialOcultos", c.ocultos);                                               \
      pl::TnActionList l;                                                                                        \
      pl::GerarActions(l, {});                                                                                   \
      for (const char* n : {"actTnMoxDPFuncPessoaUnifica", "actTnMoxDPCorrecaoInssDiretor", "actTnMoxDPAglutinaCad", \
                            "actTnMoxDPInativarCadastrosHistoricoPorEmpresa", "actTnMoxDPAtualizaCBO"}) {        \
        ASSERT_NE(l.FindAction(n), nullptr) << n;                                                                \
        EXPECT_EQ(l.FindAction(n)->CriarMenu, c.regra) << n << " " << c.dpESocial << c.ocultos;                  \
      }                                                                                                          \
      EXPECT_EQ(l.FindAction("actTnMoxDPAjusteDataInicialCompensacaoTerceiros")->CriarMenu, c.oculta);          \
      const pl::TnAction* a = l.FindAction("actTnMoxDPExcluirEventos");                                          \
      ASSERT_NE(a, nullptr);                                                                                     \
      EXPECT_EQ(a->Category, "08 Utilitários");                                                                  \
      EXPECT_EQ(a->Caption, "Excluir Eventos do Cálculo");                                                       \
      EXPECT_EQ(a->MenuIndex, 26);                                                                               \
      EXPECT_EQ(a->VerificaSelecao, "CodigoEmpresa");                                                            \
      EXPECT_FALSE(l.FindAction("actTnMoxDPCorrecaoConv")->CriarMenu);                                           \
      EXPECT_EQ(l.FindAction("actTnMoxDPAjusteOrdemCalculo")->ImageIndex, 250);                                  \
      EXPECT_FALSE(l.FindAction("actTnMoxDPDuplicarEventoProcesso")->ControlaDireito);                           \
      EXPECT_TRUE(l.FindAction("actTnMoxDPCorrecaoFichaRat")->CriarHTTP);                                        \
      EXPECT_TRUE(l.FindAction("actTnMoxDPExportaDadosVroz")->MenuSeparador);                                    \
    }                                                                                                            \
    /* A utility of the catalogue runs its own panel: a required item left empty is refused. */                \
    const auto r = Rodar("TnMoxDPExportaEventoVroz", {});                                                        \
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                          \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, OAdaptadorDaExclusaoDePeriodosRodaDuasVezesEPassaOErro) {                                       \
    pl::TnListaMensagem arvore;                                                                                  \
    staffdesk::TMoxMiddleManExcluirPerCalcAuto a;                                                                \
    a.SetMsgTreeLista(&arvore);                                                                                  \
    a.SetCodigoTipoCalc("1");                                                                                    \
    a.SetCompetencia("07/2025");                                                                                 \
    a.SetEmpresas("1");                                                                                          \
    a.SetIntegracaoContabil("0");                                                                                \
    const std::string nada = "Não foram localizados períodos de cálculo a serem excluídos com a competência "     \
                             "informada!";                                                                       \
    for (int vez = 1; vez <= 2; ++vez) {                                                                         \
      a.ExcutarExclusaoPeriodoCalculo();                                                                         \
      std::string t = arvore.ParaTexto();                                                                        \
      int n = 0;                                                                                                 \
      for (std::size_t k = 0; (k = t.find(nada, k)) != std::string::npos; k += nada.size()) ++n;                  \
      EXPECT_EQ(n, vez);                                                                                         \
    }                                                                                                            \
    /* The screen's refusal reaches the caller; the adapter runs again afterwards. */                            \
    a.SetCompetencia("");                                                                                        \
    EXPECT_THROW(a.ExcutarExclusaoPeriodoCalculo(), std::exception);                                             \
    a.SetCompetencia("07/2025");                                                                                 \
    EXPECT_NO_THROW(a.ExcutarExclusaoPeriodoCalculo());                                                          \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, ACorrecaoDaConversaoGPSLimpaChavesEFormas) {                                                    \
    for (int e : {1, 2})                                                                                         \
      Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB) VALUES (:E, 1, 'Matriz', 'M')", \
          pl::VarArrayOf({e}));                                                                                  \
    auto debitos = [] {                                                                                          \
      Sql("DELETE FROM DEBITOGPS");                                                                              \
      struct D {                                                                                                 \
        int chave, empresa;                                                                                      \
        const char *data, *acum;                                                                                 \
      };                                                                                                         \
      for (const D& d : {D{1, 1, "2025-05-01", "7"}, D{2, 1, "2025-07-01", ""}, D{3, 2, "2025-05-01", "9"},      \
                         D{7, 1, "2025-06-01", nullptr}})                                                        \
        Sql("INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, FORMADEBITO, "      \
            "CHAVEACUM) VALUES (:K, :E, 1, :D, 1, :A)",                                                          \
            pl::VarArrayOf({d.chave, d.empresa, pl::Variant::FromDate(pl::StrToDate(d.data)),                    \
                            d.acum ? pl::Variant(std::string(d.acum)) : pl::Variant::Null()}));                  \
      /* Generated GPS debits of July: the clean-up of company 1 deletes its own (20), not company 2's (21). */ \
      for (const int e : {1, 2})                                                                                 \
        Sql("INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, FORMADEBITO, "      \
            "TIPOGPS, VALORDEBITO, SITUACAODEBITO, CHAVEORIGEM) VALUES (:K, :E, 1, DATE '2025-07-01', 1, 1, 80, " \
            "1, 'MOX-GPS')",                                                                                     \
            pl::VarArrayOf({19 + e, e}));                                                                        \
    };                                                                                                           \
    struct Caso {                                                                                                \
      const char *opcao, *empresa, *chave, *esperado;                                                            \
    };                                                                                                           \
    for (const Caso& c : {Caso{"1", "1", "7", "1:0:-;2:1:-;3:1:9;7:0:-;21:1:-;"},                             \
                          Caso{"2", "1", "9", "1:0:7;2:0:-;3:1:-;7:0:-;21:1:-;"},                                \
                          Caso{"3", "", "", "1:0:7;2:0:-;3:0:9;7:0:-;20:0:-;21:0:-;"}}) {                        \
      debitos();                                                                                                 \
      const auto r = Rodar("TnMoxDPCorrecaoConv", {{"pOpcao", c.opcao}, {"pCodigoEmpresa", c.empresa},            \
                                                   {"pChaveDebitoGPS", c.chave}, {"pDataLctoCtr", "01/07/2025"}}); \
      EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
      EXPECT_EQ(Texto("SELECT CHAVEDEBITOGPS, FORMADEBITO, CHAVEACUM FROM DEBITOGPS ORDER BY 1"), c.esperado)    \
          << c.opcao;                                                                                            \
    }                                                                                                            \
    /* Options 1 and 2 need the company and the debit key. */                                                    \
    const auto r = Rodar("TnMoxDPCorrecaoConv", {{"pOpcao", "3"}, {"pOpcao", "1"}, {"pDataLctoCtr", "01/07/2025"}}); \
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                          \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, AExclusaoDeEventosPerguntaAntes) {                                                              \
    for (int ev : {1, 2, 30})                                                                                    \
      for (int per : {1, 2})                                                                                     \
        Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "        \
            "VALOREVENTO) VALUES (1, 1, :P, :E, 10)",                                                            \
            pl::VarArrayOf({per, ev}));                                                                          \
    const std::vector<std::pair<std::string, std::string>> v = {                                                 \
        {"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "2"}, {"pCodigoEvento", "1..10"}};                         \
    pl::TnRespostasDialogo::Instancia().Adicionar("irreversível", "Não");                                        \
    auto r = Rodar("TnMoxDPExcluirEventos", v);                                                                  \
    EXPECT_EQ(r.Codigo, pl::csAbortado);                                                                         \
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM CALCULOEVENTO"), "6;");                                                \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                                \
    pl::TnRespostasDialogo::Instancia().Adicionar("irreversível", "Sim");                                        \
    r = Rodar("TnMoxDPExcluirEventos", v);                                                                       \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_NE(r.Arvore.ParaTexto().find("Exclusão de Eventos realizada com êxito: 2 resultado(s) de evento "    \
                                        "excluído(s)."),                                                         \
              std::string::npos)                                                                                 \
        << r.Arvore.ParaTexto();                                                                                 \
    EXPECT_EQ(Texto("SELECT CODIGOPERCALCULO, CODIGOEVENTO FROM CALCULOEVENTO ORDER BY 1, 2"),                   \
              "1:1;1:2;1:30;2:30;");                                                                             \
    /* Nothing left to delete: said, no success claimed. */                                                      \
    r = Rodar("TnMoxDPExcluirEventos", v);                                                                       \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_NE(r.Arvore.ParaTexto().find("[Aviso] Nenhum evento excluído: não há resultado de cálculo da "        \
                                        "empresa 1"),                                                            \
              std::string::npos)                                                                                 \
        << r.Arvore.ParaTexto();                                                                                 \
    EXPECT_EQ(r.Arvore.ParaTexto().find("êxito"), std::string::npos);                                            \
  }                                                                                                              \
                                                                                                                 \
  /* The question names what goes, and an empty selection (no period, no */                                   \
  /* event) is refused instead of meaning every result of the company. */                                       \
  TEST_F(Classe, AExclusaoDeEventosNomeiaOQueVaiSairERecusaASelecaoVazia) {                                      \
    for (int ev : {1, 2, 30})                                                                                    \
      for (int per : {1, 2, 3})                                                                                  \
        Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "        \
            "VALOREVENTO) VALUES (1, 1, :P, :E, 10)",                                                            \
            pl::VarArrayOf({per, ev}));                                                                          \
    std::vector<std::string> perguntas;                                                                          \
    pl::TnRespostasDialogo::Instancia().SetRegistro(                                                             \
        [&](const pl::TnRegistroDialogo& d) { perguntas.push_back(d.Texto); });                                  \
    pl::TnRespostasDialogo::Instancia().Adicionar("irreversível", "Não");                                        \
    auto r = Rodar("TnMoxDPExcluirEventos", {{"pCodigoEmpresa", "1"}});                                          \
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                          \
    EXPECT_EQ(r.Alias, "pCodigoPerCalculo");                                                                     \
    EXPECT_NE(r.Mensagem.find("Informe os períodos de cálculo ou os eventos a excluir: sem nenhum dos dois, "    \
                              "seriam excluídos todos os resultados de cálculo da empresa 1, em todos os "       \
                              "períodos. Nada foi excluído."),                                                   \
              std::string::npos)                                                                                 \
        << r.Mensagem;                                                                                           \
    EXPECT_TRUE(perguntas.empty());                                                                              \
    const struct {                                                                                               \
      std::vector<std::pair<std::string, std::string>> itens;                                                    \
      const char* pergunta;                                                                                      \
    } casos[] = {                                                                                                \
        {{{"pCodigoEmpresa", "1"}, {"pCodigoEvento", "1..10"}},                                                  \
         "Serão excluídos 6 resultado(s) de evento da empresa 1, dos períodos de cálculo 1 a 3. Esta operação "  \
         "é irreversível. Deseja continuar?"},                                                                   \
        {{{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "1;3"}},                                                \
         "Serão excluídos 6 resultado(s) de evento da empresa 1, dos períodos de cálculo 1 e 3. Esta operação "  \
         "é irreversível. Deseja continuar?"},                                                                   \
        {{{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "2"}, {"pCodigoEvento", "30"}},                         \
         "Serão excluídos 1 resultado(s) de evento da empresa 1, do período de cálculo 2. Esta operação é "      \
         "irreversível. Deseja continuar?"},                                                                     \
    };                                                                                                           \
    for (const auto& c : casos) {                                                                                \
      perguntas.clear();                                                                                         \
      r = Rodar("TnMoxDPExcluirEventos", c.itens);                                                               \
      EXPECT_EQ(r.Codigo, pl::csAbortado) << r.Mensagem;                                                         \
      ASSERT_EQ(perguntas.size(), 1u);                                                                           \
      EXPECT_EQ(perguntas[0], c.pergunta);                                                                       \
    }                                                                                                            \
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM CALCULOEVENTO"), "9;");                                                \
    pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);                                                    \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                                \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, ARenumeracaoDosPeriodosLevaOQueDependeDeles) {                                                  \
    /* Companies 1 and 2: A (code 2, paid first) and B (code 1); company 3 already in order. */                 \
    for (int e : {1, 2}) {                                                                                       \
      Periodo(e, 2, 1, "01/06/2025", "05/07/2025");                                                              \
      Periodo(e, 1, 1, "01/07/2025", "05/08/2025");                                                              \
      for (int p : {1, 2}) {                                                                                     \
        Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEMPRESAIMP, "   \
            "CODIGOPERCALCIMP) VALUES (:E, 1, :P, :E, :P)",                                                      \
            pl::VarArrayOf({e, p}));                                                                             \
        Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "        \
            "VALOREVENTO) VALUES (:E, 1, :P, 1, :V)",                                                            \
            pl::VarArrayOf({e, p, p * 100}));                                                                    \
        Sql("INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVEORIGEM, SEQ) VALUES (:E, :C, :P)",                         \
            pl::VarArrayOf({e, p == 1 ? "MOX00001" : "MOX00002", p}));                                           \
      }                                                                                                          \
    }                                                                                                            \
    Periodo(3, 1, 1, "01/06/2025", "05/07/2025");                                                                \
    Periodo(3, 2, 1, "01/07/2025", "05/08/2025");                                                                \
    /* July's results (B) read June's (A). */                                                                    \
    Sql("INSERT INTO RESULTADOLEITURA (CODIGOEMPRESA, CODIGOFUNCCONTR, TIPORESULTADO, CODIGOPERCALCULO, "        \
        "SEQRESULTADO, SEQ, TIPOLEITURA, EMPRESALIDA, CONTRATOLIDO, PERIODOLIDO) VALUES "                        \
        "(1, 1, 1, 1, 0, 1, 1, 1, 1, 2)");                                                                       \
    const auto r = Rodar("TnMoxDPCorrecaoPeriodoCalculo",                                                        \
                         {{"pReclassificar", "2"}, {"pCodigoEmpresa", "1;2"}, {"pPeriodos", "1"}});              \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    /* Both companies: June (A) is 1, July (B) is 2, with their rows, entries and every column. */               \
    EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, FECHADO FROM PERIODOCALCULO ORDER BY 1, 2"), \
              "1:1:01/06/2025:S;1:2:01/07/2025:S;2:1:01/06/2025:S;2:2:01/07/2025:S;3:1:01/06/2025:S;"            \
              "3:2:01/07/2025:S;");                                                                              \
    EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, VALOREVENTO FROM CALCULOEVENTO ORDER BY 1, 2"),     \
              "1:1:200;1:2:100;2:1:200;2:2:100;");                                                               \
    EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOPERCALCIMP FROM FUNCPERCALCULO ORDER BY 1, 2"), \
              "1:1:1;1:2:2;2:1:1;2:2:2;");                                                                       \
    EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, SEQ, CHAVEORIGEM FROM LCTOCTB ORDER BY 1, 2"),                        \
              "1:1:MOX00002;1:2:MOX00001;2:1:MOX00002;2:2:MOX00001;");                                           \
    EXPECT_EQ(Texto("SELECT CODIGOPERCALCULO, PERIODOLIDO FROM RESULTADOLEITURA"), "2:1;");                      \
    /* The run tells each code it changed, from the code before to the code after, and nothing else. */     \
    const std::string avisos = r.Arvore.ParaTexto();                                                             \
    for (const char* m : {"4 período(s) de cálculo conferido(s), 4 código(s) alterado(s):",                      \
                          "Empresa 1: período 2 passou a 1", "Empresa 1: período 1 passou a 2",                   \
                          "Empresa 2: período 2 passou a 1", "Empresa 2: período 1 passou a 2"})                  \
      EXPECT_NE(avisos.find(m), std::string::npos) << m << "\n" << avisos;                                       \
    EXPECT_EQ(avisos.find("Empresa 3"), std::string::npos) << avisos;                                            \
    const auto denovo = Rodar("TnMoxDPCorrecaoPeriodoCalculo",                                                   \
                              {{"pReclassificar", "2"}, {"pCodigoEmpresa", "1;2"}, {"pPeriodos", "1"}});         \
    EXPECT_NE(denovo.Arvore.ParaTexto().find("já estavam em ordem, nenhum foi alterado"), std::string::npos)     \
        << denovo.Arvore.ParaTexto();                                                                            \
    /* Moving one code onto a code in use is refused. */                                                         \
    const auto m = Rodar("TnMoxDPCorrecaoPeriodoCalculo", {{"pReclassificar", "1"}, {"pPeriodos", "2"},           \
                                                           {"pPeriodoOrigem", "1"}, {"pPeriodoDestino", "2"}});   \
    EXPECT_EQ(m.Mensagem, "O período destino já existe, favor utilizar um não existente ou reclassificar todos"); \
    const auto ok = Rodar("TnMoxDPCorrecaoPeriodoCalculo", {{"pReclassificar", "2"}, {"pCodigoEmpresa", "3"},     \
                                                            {"pPeriodos", "2"}, {"pPeriodoOrigem", "2"},         \
                                                            {"pPeriodoDestino", "9"}});                          \
    EXPECT_EQ(ok.Codigo, pl::csConcluido) << ok.Mensagem;                                                        \
    EXPECT_EQ(Texto("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 3 ORDER BY 1"), "1;9;");  \
    EXPECT_NE(ok.Arvore.ParaTexto().find("Empresa 3: período 2 passou a 9"), std::string::npos)                 \
        << ok.Arvore.ParaTexto();                                                                                \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, UmPeriodoMovidoLevaTodaTabelaChaveadaPorEle) {                                                  \
    std::vector<std::string> esperadas = pl::TabelasComColunas({"CODIGOEMPRESA", "CODIGOPERCALCULO"});           \
    esperadas.erase(std::remove_if(esperadas.begin(), esperadas.end(),                                           \
                                   [](const std::string& t) {                                                    \
                                     return t == "PERIODOCALCULO" || t == "FUNCPERCALCULO";                      \
                                   }),                                                                           \
                    esperadas.end());                                                                            \
    std::vector<std::string> lista = staffdesk::TabelasDoPeriodoCalculo();                                       \
    std::sort(lista.begin(), lista.end());                                                                       \
    std::sort(esperadas.begin(), esperadas.end());                                                               \
    EXPECT_EQ(lista, esperadas);                                                                                 \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, ADuplicacaoDePeriodosCopiaOCalendarioDaOutraEmpresa) {                                          \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");                                                       \
    Periodo(2, 40, 1, "01/01/2024", "05/02/2024");                                                               \
    Periodo(1, 5, 1, "01/01/2025", "05/02/2025");                                                                \
    Periodo(1, 6, 7, "01/02/2025", "05/03/2025");                                                                \
    Periodo(1, 7, 2, "01/03/2025", "05/04/2025");                                                                \
    const std::vector<std::pair<std::string, std::string>> v = {                                                 \
        {"pCompetInicial", "01/2025"}, {"pCompetFinal", "03/2025"}, {"pCodigoEmpresaOrigem", "1"}};              \
    auto r = Rodar("TnMoxDPDuplicarPeriodoCalculo", v);                                                          \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_EQ(Texto("SELECT CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 " \
                    "ORDER BY 1"),                                                                               \
              "40:1:01/01/2024;41:1:01/01/2025;42:2:01/03/2025;");                                               \
    ASSERT_FALSE(r.Mensagens.empty());                                                                           \
    EXPECT_EQ(r.Mensagens.back().second, "Total de períodos de cálculo gerado: 2");                              \
    /* Periods on or after the range already there, and equal competences, are refused. */                       \
    EXPECT_EQ(Rodar("TnMoxDPDuplicarPeriodoCalculo", v).Mensagem,                                                \
              "Existe períodos de cálculo entre ou superior as competências informadas para duplicar.");         \
    EXPECT_EQ(Rodar("TnMoxDPDuplicarPeriodoCalculo",                                                             \
                    {{"pCompetInicial", "05/2026"}, {"pCompetFinal", "05/2026"}, {"pCodigoEmpresaOrigem", "1"}})  \
                  .Mensagem,                                                                                     \
              "Competência Final deve ser Maior que a Competência Inicial");                                     \
    r = Rodar("TnMoxDPDuplicarPeriodoCalculo",                                                                   \
              {{"pCompetInicial", "05/2026"}, {"pCompetFinal", "06/2026"}, {"pCodigoEmpresaOrigem", "1"}});       \
    ASSERT_FALSE(r.Mensagens.empty());                                                                           \
    EXPECT_EQ(r.Mensagens.back().second.find("Nenhum Período de Cálculo gerado"), 0u);                           \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, ADuplicacaoDePeriodosSemEmpresaAtivaNaoGravaNada) {                                             \
    Periodo(1, 5, 1, "01/01/2025", "05/02/2025");                                                                \
    const std::vector<std::pair<std::string, std::string>> v = {                                                 \
        {"pCompetInicial", "01/2025"}, {"pCompetFinal", "03/2025"}, {"pCodigoEmpresaOrigem", "1"}};              \
    for (const auto& [ativa, mensagem] : std::vector<std::pair<std::string, std::string>>{                      \
             {"", "Informe a empresa ativa (gCodigoEmpresaAtiva)."},                                             \
             {"77", "Empresa ativa 77 não cadastrada."}}) {                                                      \
      pl::SetarValorExternalVar("gCodigoEmpresaAtiva", ativa);                                                   \
      const auto r = Rodar("TnMoxDPDuplicarPeriodoCalculo", v);                                                  \
      EXPECT_NE(r.Codigo, pl::csConcluido) << ativa;                                                             \
      EXPECT_EQ(r.Mensagem, mensagem) << ativa;                                                                  \
      EXPECT_EQ(Texto("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA <> 1"), "0;") << ativa;          \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, ASequenciaDeCalculoGravaOPeriodoMarcado) {                                                      \
    /* Company 1: July with kinds 2 and 1 (the monthly one proposed); company 2: July with kinds 2 and 3. */      \
    Periodo(1, 4, 1, "01/06/2025", "05/07/2025");                                                                \
    Periodo(1, 5, 2, "01/07/2025", "20/07/2025");                                                                \
    Periodo(1, 6, 1, "01/07/2025", "05/08/2025");                                                                \
    Periodo(2, 8, 2, "01/07/2025", "20/07/2025");                                                                \
    Periodo(2, 9, 3, "01/07/2025", "05/08/2025");                                                                \
    for (const auto& [e, p, s] : std::vector<std::tuple<int, int, int>>{{1, 4, 9}, {1, 6, 0}, {1, 5, 7}, {2, 8, 8}}) \
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQCALCULO) VALUES (:E, " \
          "1, :P, :S)",                                                                                          \
          pl::VarArrayOf({e, p, s}));                                                                            \
    const auto r = Rodar("TnMoxDPCorrecaoSeqCalculo", {}, {{"Tarefas", Arquivo("CodigoEmpresa;Renumerar\n")}},  \
                         {"Gravar"});                                                                            \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, SEQCALCULO FROM FUNCPERCALCULO ORDER BY 1, 2"),     \
              "1:4:0;1:5:0;1:6:6;2:8:8;");                                                                       \
    /* Unticked (the button on the row of company 1): nothing written. */                                       \
    Sql("UPDATE FUNCPERCALCULO SET SEQCALCULO = 9 WHERE CODIGOPERCALCULO = 4");                                   \
    const auto n = Rodar("TnMoxDPCorrecaoSeqCalculo", {}, {}, {"Renumerar", "Gravar"});                          \
    EXPECT_EQ(n.Codigo, pl::csConcluido) << n.Mensagem;                                                          \
    EXPECT_EQ(Texto("SELECT SEQCALCULO FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 4"), "9;");                  \
    /* A period typed into company 2's row takes its kind and is saved. */                                       \
    const auto g = Rodar("TnMoxDPCorrecaoSeqCalculo", {},                                                        \
                         {{"Tarefas", Arquivo("CodigoEmpresa;CodigoPerCalculo\n1;6\n2;8\n")}}, {"Gravar"});       \
    EXPECT_EQ(g.Codigo, pl::csConcluido) << g.Mensagem;                                                          \
    EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, SEQCALCULO FROM FUNCPERCALCULO ORDER BY 1, 2"),     \
              "1:4:0;1:5:0;1:6:6;2:8:8;");                                                                       \
    const auto z = Rodar("TnMoxDPCorrecaoSeqCalculo", {}, {{"Tarefas", Arquivo("CodigoEmpresa;CodigoPerCalculo\n2;0\n")}}); \
    EXPECT_NE(z.Mensagem.find("Valor Inválido"), std::string::npos) << z.Mensagem;                               \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, AOrdemDeCalculoDosContratosDoEmpregado) {                                                       \
    for (int e : {1, 2})                                                                                         \
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, " \
          "ORDEMCALCULO) VALUES (:E, 1, 1, 1, DATE '2020-01-01', :E)",                                           \
          pl::VarArrayOf({e}));                                                                                  \
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')");                                \
    auto linhas = [&] {                                                                                          \
      const auto r = Rodar("TnMoxDPAjusteOrdemCalculo",                                                          \
                           {{"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "1"}, {"pCompet", "07/2025"}});         \
      EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
      return r;                                                                                                  \
    };                                                                                                           \
    linhas();                                                                                                    \
    /* Other contracts: company 2's (valid), one outside the system (valid), one expired. */                    \
    Sql("INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "       \
        "CODIGOFUNCCONTROUTRO, DATAINICIAL) VALUES (1, 1, 1, 1, 2, 1, DATE '2025-01-01')");                      \
    Sql("INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, NOMEEMPRESA, ORDEMCALCULO, " \
        "DATAINICIAL) VALUES (1, 1, 2, 2, 'Fora', 3, DATE '2025-01-01')");                                       \
    Sql("INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, NOMEEMPRESA, ORDEMCALCULO, " \
        "DATAINICIAL, DATAFINAL) VALUES (1, 1, 3, 2, 'Antiga', 4, DATE '2020-01-01', DATE '2024-12-31')");       \
    const auto r = Rodar("TnMoxDPAjusteOrdemCalculo",                                                            \
                         {{"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "1"}, {"pCompet", "07/2025"}},           \
                         {{"Contratos", Arquivo("CodigoEmpresa;CodigoFuncContr;Tipo;Seq;Ordem\n1;1;1;0;3\n"       \
                                                "2;1;1;1;1\n1;1;2;2;2\n")}},                                      \
                         {"Gravar"});                                                                            \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, ORDEMCALCULO FROM FUNCCONTRATO ORDER BY 1"), "1:3;2:1;");             \
    EXPECT_EQ(Texto("SELECT SEQ, ORDEMCALCULO FROM FUNCOUTROCONTR ORDER BY 1"), "1:-;2:2;3:4;");                \
  }

}  // namespace teste
