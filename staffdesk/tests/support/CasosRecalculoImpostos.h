/*
 * Drives the tax-recalculation screens against a database seeded for each test, then checks their
 * fields, refusals, result codes and the files they leave. A concrete fixture derives from the
 * abstract class, names its database kind and hands its own name to the closing macro, which
 * expands to the tests. SetUp opens the database, loads the plugin, fills the tables and sets a
 * private work folder. A test then selects a company and period and either creates a screen and
 * sets its items, or runs it whole through ExecutarTela. Rights, external variables, dialog
 * answers and configuration outlive the fixture object, so TearDown resets them.
 */
#pragma once
// Cases of the tax-recalculation screens over a database, run unchanged on
// Firebird and on PostgreSQL: two companies with a monthly and a
// complementary period (type 7) each.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Painel.h"
#include "platform/screens/VerificaPerCalculo.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/tax-recalculation/RecalculoImpostosLista.h"

namespace teste {

// Abstract because of Tipo(), so it registers no tests by itself: a derived class for each
// database kind overrides that method and is then given to CASOS_RECALCULO_IMPOSTOS. GoogleTest
// builds a new fixture object for each test, so the three members start empty every time, while
// state held behind pl:: accessors carries over unless it is reset. The members are protected
// because TEST_F bodies are compiled as subclasses of the fixture.
class CasosRecalculoImpostos : public ::testing::Test {
 protected:
  // Called from SetUp, not from a constructor, so the call reaches the derived class's override.
  // Its value picks the database, goes into the work folder's name and, in
  // InterruptedRunIsContinuedOrReplaced, chooses an identity of the same kind for the other
  // database, "fb:/outro/banco.fdb" or "pg:host=outro port=5432 dbname=outro".
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: the database must be open before the inserts, and the plugin and
  // configuration must be in place before a test body creates a screen. An early return through
  // GTEST_SKIP leaves modulo_ null and pasta_ empty, and TearDown relies on both to know how far
  // this method got.
  void SetUp() override {
    // Each test takes its own database object because the inserts below use fixed keys (companies
    // 1 and 2, periods 1 and 2) with no delete before them. Rows a test adds itself, such as those
    // that close a period, are likewise never deleted by the test or by TearDown.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // Null means this kind of database is not available in the current environment, which counts
    // as a skip and not as a failure. GTEST_SKIP returns from SetUp at once, so banco_ is not
    // dereferenced and the test body does not run; GoogleTest still calls TearDown.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // ExecutarSQLDireto is given only the SQL text, no connection, so the database has to be open
    // before the first insert.
    banco_->Abrir();
    // The tests ask for screens by class name as text, for example "TnmoxDPRecalcImpEmp", so the
    // plugin must be loaded before the first CriarDMNovo or ExecutarTela for those names to be
    // found. The handle is kept for TearDown to unload it.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Clears any company or period selected by earlier code in the same process. The screens take
    // their starting values from these variables, so a leftover selection could fill a screen with
    // something the test did not choose.
    pl::LimparExternalVars();
    // Full rights are the starting point, and OptionRulesFollowTheUsersRights narrows them. With
    // this flag false, setting OpcoesFiltro to "2;16" is refused with the administrator-group
    // message, and the item keeps the "16" it held before. The other tests expect their runs to
    // pass without meeting that refusal.
    pl::ControleUsuario()->SetAdministrador(true);
    // With this right off, adding "Recalcular Base/Refer Evento" to the options throws and
    // OpcoesFiltro stays at "2". With it on, "2;64" is accepted and enables pTipoCorrecao and
    // pEventos; pAlterarValorExistente stays disabled until pTipoCorrecao is "4" (a "2" there is
    // not enough), and going back to "2" alone in OpcoesFiltro disables it again.
    pl::ControleUsuario()->SetPodeRecalcularReferencias(true);
    // Both companies get the same period codes, 1 and 2, so a period is identified only by company
    // and code together. Two companies are needed by the run over "1-2": with a rule that refuses
    // company 2, the error file must name company 2 and must not name company 1.
    for (int e : {1, 2}) {
      const std::string emp = std::to_string(e);
      // The company goes in first, then its configuration, then period 1 before period 2, which
      // points back to it through CODIGOPERCALCCOMPL. The tests repeat these values: period 2 must
      // show type 7, discount type 3 and complemented period 1. Payment dates differ, 5 and 10
      // June, so "05/06/2025" after switching to period 1 proves the screen reloaded. COMPET is
      // 2025-05-01 throughout, the same competence the S-1299 rows close. Every element must be a
      // std::string, since a bare literal among them would stop the braced list from deducing one
      // type.
      for (const std::string& sql : {
               "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + emp + ", 'Empresa " + emp + "')",
               "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (" + emp + ")",
               "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
               "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (" + emp +
                   ", 1, 1, DATE '2025-05-01', DATE '2025-05-01', DATE '2025-05-31', DATE '2025-06-05', 1)",
               "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
               "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, CODIGOPERCALCCOMPL, TIPODCTOCOMPL) VALUES (" +
                   emp +
                   ", 2, 7, DATE '2025-05-01', DATE '2025-05-01', DATE '2025-05-31', DATE '2025-06-10', 2, 1, 3)",
           })
        pl::ExecutarSQLDireto(sql);
    }
    // The name joins the test, the database kind and the process id, so tests running at the same
    // time in separate processes do not share a folder. Sharing would break the checks that
    // RecalcImpEmpErros.txt or a resume folder is absent, because another run could have put it
    // there.
    pasta_ = std::filesystem::temp_directory_path() /
             ("recalcimpemp-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              std::to_string(static_cast<int>(Tipo())) + "-" + std::to_string(::getpid()));
    // A process id can be reused, so a run that was killed before TearDown may have left a folder
    // of this very name. An old RecalcImpEmpErros.txt in it would make the absence checks fail.
    // When the folder does not exist, remove_all simply removes nothing.
    std::filesystem::remove_all(pasta_);
    // Must follow the removal, because create_directories accepts an existing folder as it is,
    // with its contents.
    std::filesystem::create_directories(pasta_);
    // The tests look for the screens' output under pasta_, so the setting has to be in place
    // before a run starts. The same path is passed to PastaRetomadaRecalcImp together with a
    // database identity to find where an interrupted list is kept; two databases must give two
    // different places, which InterruptedRunIsContinuedOrReplaced asserts before it uses them.
    pl::nConfig().SetValor("PastaRecalculoImpostos", pasta_.string());
    // Given as text because the configuration takes string values, just like the folder above.
    pl::nConfig().SetValor("PausaRecalculoImpostos", "0");
    // Outside the company loop because the row carries no company code: one row serves both
    // companies, and putting it in the loop would insert it twice.
    pl::ExecutarSQLDireto(
        "INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 1)");
  }

  // Runs after failed and skipped tests too, so each step has to cope with a SetUp that stopped
  // early. The database object is still alive here: banco_ is released only when the fixture is
  // destroyed, after this method returns.
  void TearDown() override {
    // Dialog answers are scripted ahead of a run and keyed by part of the question, such as
    // "Ocorreu erro ou foi cancelado". One left over could answer a question in a later test. In
    // InterruptedRunIsContinuedOrReplaced the first run must not ask about the earlier
    // recalculation, so the "Continuar" queued before it is still there for the second run; the
    // test then clears the queue itself before adding "Fazer Outro".
    pl::TnRespostasDialogo::Instancia().Limpar();
    // Drops the rule that two tests install to refuse one company, 2 in one and 12345 in the
    // other. The rule returns the refusal text, or an empty string to let the company through. If
    // it stayed, a later run over company 2 would report an error that its test did not arrange.
    pl::ControleUsuario()->SetRegraAcao({});
    // Done before the folder is deleted, so the configuration does not go on naming a path that is
    // gone.
    pl::nConfig().SetValor("PastaRecalculoImpostos", "");
    // pasta_ is still empty when SetUp was skipped, and then there is no folder to delete.
    // Otherwise this also removes the error file and any resume list the test wrote under the
    // folder.
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    // Needed after OptionRulesFollowTheUsersRights, which ends each pass with the administrator
    // flag off. Resetting here and not in the test body also covers a test that stops early at a
    // failed ASSERT.
    pl::ControleUsuario()->SetAdministrador(true);
    pl::ControleUsuario()->SetPodeRecalcularReferencias(true);
    // Undoes what Selecionar wrote, so no company or period stays selected once the test is over.
    pl::LimparExternalVars();
    // Comes last, after the rule, answers and variables have been reset. An object whose class
    // lives in a plugin has to be destroyed while that code is still loaded, which is why the test
    // bodies call DestruirDMDefinitivo on each screen they create by hand. The handle is null when
    // SetUp was skipped.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Call this before creating a screen, since the screen fills itself from these variables: after
  // Selecionar(1, 2), a new screen already shows type "7" and final date "31/05/2025" with no item
  // set. Selecionar(1, 1) gives the monthly period. Changing the period on an open screen goes
  // another way, by setting CodigoPerCalculo and then calling SairDoItem, and only after that does
  // the test expect the dependent fields to change. Codes are not checked here, so pass only
  // seeded ones.
  void Selecionar(int empresa, int periodo) {
    // The chosen company and the active company are set to the same code, so a screen sees one
    // company whichever of the two it reads.
    pl::SetarValorExternalVar("gCodigoEmpresa", std::to_string(empresa));
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", std::to_string(empresa));
    // The code has meaning only within the company set above, because companies 1 and 2 both have
    // periods 1 and 2.
    pl::SetarValorExternalVar("gCodigoPerCalculo", std::to_string(periodo));
  }

  // Turns a refusal into a value that can be compared: the exception's message, or an empty string
  // when f returns normally. That lets a test check the exact text and then go on to verify that
  // the refused value changed nothing. In the twin-screen test an empty result must go with an
  // open period and a non-empty one with a closed period. An exception thrown with an empty
  // message would look like success, and one not derived from std::exception passes through to
  // GoogleTest.
  static std::string Falha(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      // The text is copied into the returned std::string while the exception still exists;
      // returning the bare pointer would leave it dangling.
      return e.what();
    }
    return "";
  }

  // Looks directly in the work folder, which is where the tests expect RecalcImpEmpErros.txt. The
  // file should appear only when a run refuses a company, so its absence matters as much as its
  // presence. For the same reason InterruptedRunIsContinuedOrReplaced deletes it by hand before
  // its last run: otherwise the earlier file would hide whether that run wrote one.
  bool Existe(const char* arq) const { return std::filesystem::exists(pasta_ / arq); }

  // Null when the database kind is unavailable. Owned here so that the database outlasts the test
  // body and TearDown, and goes away with the fixture.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // The explicit null is what lets TearDown tell that no plugin was loaded after a skipped SetUp.
  pl::TnModulo modulo_ = nullptr;
  // Empty until SetUp chooses the name, which TearDown uses as the sign that there is something to
  // delete.
  std::filesystem::path pasta_;
};

// A macro because TEST_F registers tests for the fixture named in it, and a derived fixture does
// not inherit them. Inside, only block comments work: a line comment would swallow the continued
// lines. In InterruptedRunIsContinuedOrReplaced, progress 1 over companies 1, 2 and 12345 leaves
// two lines, so the question names "2 e 12345" and only the refused 12345 is reported. In
// TwinScreenSwitchesThePeriodCheckOffForOneRun, the closed-period case must stay last: its rows
// remain in the database, and a case after it would meet a closed period.
#define CASOS_RECALCULO_IMPOSTOS(Fixture)                                                                    \
  TEST_F(Fixture, ComplementaryPeriodFillsItsDiscountTypeAndComplementedPeriod) {                           \
    for (const char* classe : {"TnmoxDPRecalculoImp", "TnmoxDPRecalculoImpClone"}) {                        \
      Selecionar(1, 2);                                                                                      \
      pl::TnComponent* dm = pl::CriarDMNovo(classe);                                                         \
      auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                    \
      ASSERT_NE(tela, nullptr) << classe;                                                                    \
      EXPECT_EQ(tela->Param("CodigoTipoCalc"), "7") << classe;                                               \
      EXPECT_EQ(tela->Param("TipoDctoCompl"), "3") << classe;                                                \
      EXPECT_EQ(tela->Param("CodigoPerCalcCompl"), "1") << classe;                                           \
      EXPECT_EQ(tela->Param("CodigoTpCalcCompl"), "1") << classe;                                            \
      EXPECT_EQ(tela->Item("PeriodoFinal").GetText(), "31/05/2025") << classe;                               \
      EXPECT_FALSE(tela->EdEnabledField("TipoDctoCompl")) << classe;                                         \
      tela->Item("CodigoPerCalculo").SetValue("1");                                                          \
      tela->npqDovodOroza->SairDoItem("CodigoPerCalculo");                                                   \
      EXPECT_EQ(tela->Param("CodigoTipoCalc"), "1") << classe;                                               \
      EXPECT_EQ(tela->Param("TipoDctoCompl"), "") << classe;                                                 \
      EXPECT_EQ(tela->Param("CodigoPerCalcCompl"), "") << classe;                                            \
      EXPECT_EQ(tela->Item("DataPgto").GetText(), "05/06/2025") << classe;                                   \
      pl::DestruirDMDefinitivo(dm);                                                                          \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, OptionRulesFollowTheUsersRights) {                                                         \
    for (const char* classe : {"TnmoxDPRecalculoImp", "TnmoxDPRecalculoImpClone"}) {                        \
      Selecionar(1, 1);                                                                                      \
      pl::ControleUsuario()->SetAdministrador(true);                                                         \
      pl::ControleUsuario()->SetPodeRecalcularReferencias(false);                                            \
      pl::TnComponent* dm = pl::CriarDMNovo(classe);                                                         \
      auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                    \
      ASSERT_NE(tela, nullptr) << classe;                                                                    \
      EXPECT_FALSE(tela->EdEnabledField("pTipoCorrecao"));                                                   \
      tela->Item("OpcoesFiltro").SetValue("Recalcular Base Impostos");                                       \
      /* a refused value leaves the tree as it was */                                                        \
      EXPECT_EQ(Falha([&] { tela->Item("OpcoesFiltro").SetValue("Recalcular Base Impostos;Recalcular "      \
                                                                "Base/Refer Evento"); }),                    \
                "Usuário não tem permissão para executar esta opção!")                                       \
          << classe;                                                                                         \
      EXPECT_EQ(tela->Param("OpcoesFiltro"), "2") << classe;                                                 \
      pl::ControleUsuario()->SetPodeRecalcularReferencias(true);                                             \
      tela->Item("OpcoesFiltro").SetValue("2;64");                                                           \
      EXPECT_TRUE(tela->EdEnabledField("pTipoCorrecao")) << classe;                                          \
      EXPECT_TRUE(tela->EdEnabledField("pEventos")) << classe;                                               \
      EXPECT_FALSE(tela->EdEnabledField("pAlterarValorExistente")) << classe;                                \
      tela->Item("pTipoCorrecao").SetValue("2");                                                             \
      EXPECT_FALSE(tela->EdEnabledField("pAlterarValorExistente")) << classe;                                \
      tela->Item("pTipoCorrecao").SetValue("4");                                                             \
      EXPECT_TRUE(tela->EdEnabledField("pAlterarValorExistente")) << classe;                                 \
      EXPECT_TRUE(tela->Item("pAlterarValorExistente").Requerid) << classe;                                  \
      tela->Item("OpcoesFiltro").SetValue("2");                                                              \
      EXPECT_FALSE(tela->EdEnabledField("pTipoCorrecao")) << classe;                                         \
      EXPECT_FALSE(tela->EdEnabledField("pAlterarValorExistente")) << classe;                                \
      /* restored without a click: node 6 wins over the general group */                                     \
      tela->Item("OpcoesFiltro").SetValue("2;32");                                                           \
      EXPECT_EQ(tela->Param("OpcoesFiltro"), "32") << classe;                                                \
      tela->Item("OpcoesFiltro").SetValue("16");                                                             \
      pl::ControleUsuario()->SetAdministrador(false);                                                        \
      EXPECT_EQ(Falha([&] { tela->Item("OpcoesFiltro").SetValue("2;16"); }),                                 \
                "Este processo é permitido para usuários do grupo Administrador, para utilização durante o " \
                "período de conversão ou migração dos dados de outros sistema.\r\nSomente a opção: "         \
                "Recalcular INSS Desoneração está disponível para os usuários de outros grupos.")            \
          << classe;                                                                                         \
      EXPECT_EQ(tela->Param("OpcoesFiltro"), "16") << classe;                                                \
      pl::DestruirDMDefinitivo(dm);                                                                          \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, RunsRecalculateAndCountTheirNotices) {                                                     \
    for (const char* classe : {"TnmoxDPRecalculoImp", "TnmoxDPRecalculoImpClone"}) {                        \
      Selecionar(1, 1);                                                                                      \
      pl::TnResultadoExecucao r = pl::ExecutarTela(                                                          \
          {classe, {{"Empresas", "1"}, {"OpcoesFiltro", "Recalcular Base Impostos"}}});                      \
      EXPECT_EQ(r.Codigo, pl::csConcluido) << classe << r.Mensagem;                                          \
      bool fim = false;                                                                                      \
      for (const auto& m : r.Mensagens) fim = fim || m.second.rfind("Recalculo concluído com", 0) == 0;      \
      EXPECT_TRUE(fim) << classe;                                                                            \
      Selecionar(1, 1);                                                                                      \
      pl::TnResultadoExecucao n = pl::ExecutarTela({classe, {{"Empresas", ""}}});                            \
      EXPECT_EQ(n.Codigo, pl::csFalha) << classe;                                                            \
      EXPECT_NE(n.Mensagem.find("Nenhuma Empresa Selecionada!"), std::string::npos) << n.Mensagem;          \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ClosedEsocialPeriodStopsTheRunBeforeItStarts) {                                           \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "              \
        "VALUES (1, 1, 'S-1299', 8)");                                                                       \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "        \
        "VALUES (1, 1, DATE '2025-05-01', 1)");                                                              \
    for (const char* classe : {"TnmoxDPRecalculoImp", "TnmoxDPRecalculoImpClone"}) {                        \
      Selecionar(1, 1);                                                                                      \
      pl::TnResultadoExecucao r = pl::ExecutarTela(                                                          \
          {classe, {{"Empresas", "1"}, {"OpcoesFiltro", "Recalcular Base Impostos"}}});                      \
      EXPECT_EQ(r.Codigo, pl::csFalha) << classe;                                                            \
      EXPECT_NE(r.Mensagem.find("05/2025"), std::string::npos) << r.Mensagem;                                \
      EXPECT_TRUE(r.Mensagens.empty()) << classe; /* no closing message: the run did not start */           \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, RunOverCompaniesReportsRefusedCompaniesAndLeavesNoWorkFiles) {                             \
    Selecionar(1, 1);                                                                                        \
    pl::TnPedidoExecucao pedido{"TnmoxDPRecalcImpEmp",                                                       \
                                {{"CompetIni", "05/2025"},                                                   \
                                 {"CompetFin", "06/2025"},                                                   \
                                 {"Empresas", "1-2"},                                                        \
                                 {"OpcoesFiltro", "Recalcular Base Impostos"}}};                             \
    pl::TnResultadoExecucao r = pl::ExecutarTela(pedido);                                                    \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const std::filesystem::path retomada = staffdesk::PastaRetomadaRecalcImp(                                \
        pasta_, staffdesk::IdentidadeBancoRecalcImp(pl::nDMConexao()->Config()));                            \
    EXPECT_FALSE(std::filesystem::exists(retomada));                                                         \
    EXPECT_FALSE(Existe("RecalcImpEmpErros.txt"));                                                           \
    pl::ControleUsuario()->SetRegraAcao([](int empresa, int, pl::TDateTime, pl::TDateTime) {                 \
      return empresa == 2 ? std::string("Usuário sem acesso à empresa 2.") : std::string();                  \
    });                                                                                                      \
    r = pl::ExecutarTela(pedido);                                                                            \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    ASSERT_TRUE(Existe("RecalcImpEmpErros.txt"));                                                            \
    std::ifstream i(pasta_ / "RecalcImpEmpErros.txt", std::ios::binary);                                     \
    const std::string texto((std::istreambuf_iterator<char>(i)), std::istreambuf_iterator<char>());          \
    EXPECT_EQ(texto.rfind("Erros ocorridos durante o processamento do Recálculo dos Impostos.\r\n\r\n", 0), \
              0u);                                                                                           \
    EXPECT_NE(texto.find("Empresa: 2  Competência: 01/05/2025  Tipo Cálc: Todos"), std::string::npos);       \
    EXPECT_EQ(texto.find("Empresa: 1 "), std::string::npos);                                                 \
    EXPECT_FALSE(std::filesystem::exists(retomada));                                                         \
  }                                                                                                          \
                                                                                                             \
  /* An interrupted run's list is kept by database: another database's is   */                                 \
  /* not offered (nor touched); this one's is, the question naming the      */                                 \
  /* database, what was done and the companies and competences left.        */                                 \
  TEST_F(Fixture, InterruptedRunIsContinuedOrReplaced) {                                                     \
    staffdesk::TnListaRecalcImp lista;                                                                       \
    lista.Cabecalho = {"1..3", 0, false, ""};                                                                \
    for (int e : {1, 2, 12345}) {                                                                            \
      staffdesk::TnLinhaRecalcImp l;                                                                         \
      l.CodigoEmpresa = e;                                                                                   \
      l.CodigoPerCalculo = 1;                                                                                \
      l.CodigoTipoCalc = 1;                                                                                  \
      l.Compet = l.DataInicial = pl::EncodeDate(2025, 5, 1);                                                 \
      l.DataFinal = pl::EncodeDate(2025, 5, 31);                                                             \
      l.Mascara = 130;                                                                                       \
      lista.Linhas.push_back(l);                                                                             \
    }                                                                                                        \
    /* company 12345 is refused: only it is reported */                                                      \
    pl::ControleUsuario()->SetRegraAcao([](int empresa, int, pl::TDateTime, pl::TDateTime) {                 \
      return empresa == 12345 ? std::string("Usuário sem acesso à empresa 12345.") : std::string();          \
    });                                                                                                      \
    const std::string identidade = staffdesk::IdentidadeBancoRecalcImp(pl::nDMConexao()->Config());         \
    const std::filesystem::path deste = staffdesk::PastaRetomadaRecalcImp(pasta_, identidade);               \
    const std::string outroBanco = Tipo() == pl::TTipoCon::FireBird                                          \
                                       ? "fb:/outro/banco.fdb"                                               \
                                       : "pg:host=outro port=5432 dbname=outro";                             \
    const std::filesystem::path outra = staffdesk::PastaRetomadaRecalcImp(pasta_, outroBanco);               \
    ASSERT_NE(deste, outra);                                                                                 \
    auto deixar = [&](const std::filesystem::path& p, const std::string& id, int concluidas) {               \
      staffdesk::GravarIdentidadeRecalcImp(p, id);                                                           \
      staffdesk::GravarListaRecalcImp(p / "RecalcImpEmp.txt", lista);                                        \
      staffdesk::GravarProgressoRecalcImp(p / "Recalc.txt", concluidas);                                     \
    };                                                                                                       \
    std::vector<std::string> perguntas;                                                                      \
    pl::TnRespostasDialogo::Instancia().SetRegistro(                                                         \
        [&](const pl::TnRegistroDialogo& r) { perguntas.push_back(r.Texto); });                              \
    /* Only another database's list: the panel's run goes ahead, that */                                     \
    /* list left as it was. */                                                                               \
    deixar(outra, outroBanco, 1);                                                                            \
    pl::TnRespostasDialogo::Instancia().Adicionar("Ocorreu erro ou foi cancelado", "Continuar");             \
    const pl::TnPedidoExecucao painel{"TnmoxDPRecalcImpEmp", {{"CompetIni", "05/2025"},                      \
                                                              {"CompetFin", "05/2025"},                      \
                                                              {"Empresas", "1"},                             \
                                                              {"OpcoesFiltro", "2"}}};                       \
    pl::TnResultadoExecucao r = pl::ExecutarTela(painel);                                                    \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    for (const std::string& p : perguntas) EXPECT_EQ(p.find("Recálculo Anterior"), std::string::npos) << p;  \
    EXPECT_TRUE(std::filesystem::exists(outra / "RecalcImpEmp.txt"));                                        \
    EXPECT_EQ(staffdesk::LerProgressoRecalcImp(outra / "Recalc.txt"), 1);                                    \
    EXPECT_FALSE(std::filesystem::exists(deste));                                                            \
    /* This database's list with its first line done: continued from the */                                  \
    /* second, whatever the panel holds. */                                                                  \
    deixar(deste, identidade, 1);                                                                            \
    perguntas.clear();                                                                                       \
    r = pl::ExecutarTela(painel);                                                                            \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    ASSERT_FALSE(perguntas.empty());                                                                         \
    EXPECT_NE(perguntas[0].find("Ocorreu erro ou foi cancelado o Recálculo Anterior neste banco de dados (" + \
                                pl::nDMConexao()->Config().Descricao() +                                     \
                                "), com 1 de 3 período(s) de cálculo recalculado(s); Continuar recalcula "   \
                                "os 2 restante(s), da(s) empresa(s) 2 e 12345, competência(s) 05/2025"),     \
              std::string::npos)                                                                             \
        << perguntas[0];                                                                                     \
    EXPECT_FALSE(std::filesystem::exists(deste));                                                            \
    ASSERT_TRUE(Existe("RecalcImpEmpErros.txt"));                                                            \
    std::ifstream i(pasta_ / "RecalcImpEmpErros.txt", std::ios::binary);                                     \
    const std::string texto((std::istreambuf_iterator<char>(i)), std::istreambuf_iterator<char>());          \
    EXPECT_NE(texto.find("Empresa: 12345  Competência: 01/05/2025"), std::string::npos) << texto;            \
    /* "Fazer Outro": the panel's run replaces the old list */                                               \
    std::filesystem::remove(pasta_ / "RecalcImpEmpErros.txt");                                               \
    deixar(deste, identidade, 0);                                                                            \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
    pl::TnRespostasDialogo::Instancia().Adicionar("Ocorreu erro ou foi cancelado", "Fazer Outro");           \
    r = pl::ExecutarTela(painel);                                                                            \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_FALSE(std::filesystem::exists(deste));                                                            \
    EXPECT_FALSE(Existe("RecalcImpEmpErros.txt"));                                                           \
    EXPECT_TRUE(std::filesystem::exists(outra / "RecalcImpEmp.txt"));                                        \
  }                                                                                                           \
                                                                                                              \
  /* The twin screen's switch: in implantation mode the period checks are  */                                 \
  /* off while its run lasts; cleared after the run and after a refused    */                                 \
  /* check; the screen of one selection leaves it alone.                   */                                 \
  TEST_F(Fixture, TwinScreenSwitchesThePeriodCheckOffForOneRun) {                                             \
    struct Caso {                                                                                             \
      const char* classe;                                                                                     \
      bool implantacao, esocialFechado, durante;                                                              \
    } casos[] = {                                                                                             \
        {"TnmoxDPRecalculoImpClone", true, false, true},                                                      \
        {"TnmoxDPRecalculoImpClone", false, false, false},                                                    \
        {"TnmoxDPRecalculoImp", true, false, false},                                                          \
        {"TnmoxDPRecalculoImpClone", true, true, false},                                                      \
    };                                                                                                        \
    for (const Caso& k : casos) {                                                                             \
      SCOPED_TRACE(std::string(k.classe) + (k.implantacao ? " em implantação" : "") +                         \
                   (k.esocialFechado ? ", período fechado" : ""));                                            \
      if (k.esocialFechado) {                                                                                 \
        pl::ExecutarSQLDireto(                                                                                \
            "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "           \
            "VALUES (1, 1, 'S-1299', 8)");                                                                    \
        pl::ExecutarSQLDireto(                                                                                \
            "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "     \
            "VALUES (1, 1, DATE '2025-05-01', 1)");                                                           \
      }                                                                                                       \
      pl::SetEhImplantacao(k.implantacao);                                                                    \
      Selecionar(1, 1);                                                                                       \
      pl::TnComponent* dm = pl::CriarDMNovo(k.classe);                                                        \
      auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                     \
      ASSERT_NE(tela, nullptr);                                                                               \
      tela->Item("Empresas").SetValue("1");                                                                   \
      tela->Item("OpcoesFiltro").SetValue("Recalcular Base Impostos");                                        \
      const std::string falha = Falha([&] { tela->Executar(); });                                             \
      EXPECT_EQ(falha.empty(), !k.esocialFechado) << falha;                                                   \
      EXPECT_EQ(pl::FEhNotVerificaPerCalculo, k.durante);                                                     \
      tela->ConcluirExecucao();                                                                               \
      EXPECT_FALSE(pl::FEhNotVerificaPerCalculo);                                                             \
      pl::DestruirDMDefinitivo(dm);                                                                           \
      pl::SetEhImplantacao(false);                                                                            \
    }                                                                                                         \
  }

}  // namespace teste
