/*
 * Runs the same three tests against whichever database a derived fixture names. The fixture opens
 * a test database, loads the plugin and stores three configurations; the tests then call field
 * expression functions by name, build two screens by class name and compare their items, and look
 * up one generated action. Control passes from gtest to SetUp, to the test body and to TearDown,
 * so each test starts from its own setup. The settings object reached through pl::nConfig() is
 * shared with whatever runs next in the process, which is why the teardown resets what a test
 * wrote there.
 */
#pragma once
// Cases of the profile-driven field expressions of the automated-calculation
// configuration forms and of the assistant's entry of the automated run,
// run unchanged on Firebird and on PostgreSQL: configurations 1 to 3 with
// the profiles 13th salary (4), 13th-salary advance (3) and general payroll (2).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"

namespace teste {

// Abstract because Tipo() has no body: a concrete fixture per database overrides it and is then
// handed to the macro below. The database must be open before the inserts run, and the handle kept
// in modulo_ is what lets the teardown pair every successful load with an unload.
class CasosCalculoAutomatizadoAssistente : public ::testing::Test {
 protected:
  // Called from SetUp and not from a constructor, since a virtual call made while the base part is
  // being built would not reach the derived override.
  virtual pl::TTipoCon Tipo() const = 0;

  // gtest calls this before each test, so a row one test adds, such as configuration 0, has to be
  // added by that test and is not part of the common setup.
  void SetUp() override {
    // A null result means the requested kind of database is not available here, and the next line
    // turns that into a skipped test instead of a failed one.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp at once, so nothing below runs and modulo_ stays null. gtest
    // then leaves out the test body but still calls TearDown, which must therefore cope with a
    // half-prepared fixture.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The tests name screens and functions only as strings, so they have no link-time tie to the
    // plugin and depend on this load. The handle is kept because the unload needs it.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // The three rows give each test profile a configuration: 1 has profile 4, 2 has profile 3 and
    // 3 has profile 2. HABILITARFIELDIMPOSTOSSEFIP then answers 1, 0 and 1 for them, which shows
    // that the profile decides and not the code. Codes 0 and 9 must stay out of this list: the
    // tests count on both having no row at the start.
    for (const char* sql : {"INSERT INTO CFGCALCAUTOINICIAL (CODIGOCONFIG, PERFILCALCULO) VALUES (1, 4)",
                            "INSERT INTO CFGCALCAUTOINICIAL (CODIGOCONFIG, PERFILCALCULO) VALUES (2, 3)",
                            "INSERT INTO CFGCALCAUTOINICIAL (CODIGOCONFIG, PERFILCALCULO) VALUES (3, 2)"})
      pl::ExecutarSQLDireto(sql);
  }

  // Runs after passed, failed and skipped tests alike, so it may not assume that SetUp got to its
  // end.
  void TearDown() override {
    // The screen test sets this to SRVJOBS, and the name ends up in the caption and hint of
    // PastaArq. Without the reset a later test in the same process would build its screens with
    // that server name.
    pl::nConfig().SetValor("ServidorJobs", "");
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Finds the function by its text name and reads the answer as an integer, 1 for an enabled field
  // and 0 for a disabled one. The arguments travel as strings, so the cases can pass what a form
  // could hold: "3" gives 1 for HABILITARFIELDCONTROLEIMPOSTO, while " 3" and "3a" give 0. An
  // empty vector is a call without arguments.
  static int Chamar(const char* nome, const std::vector<std::string>& args) {
    return pl::FieldExpressionFunctions().Call(nome, args).AsInteger();
  }

  // Owned by the fixture and destroyed with it, which gtest does after TearDown, so the database
  // object still exists while the plugin is being unloaded. It is null when the test was skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Stays null until the load in SetUp succeeds; TearDown tests it for that reason.
  pl::TnModulo modulo_ = nullptr;
};

// Fixture must be a concrete class derived from the one above, and each one may be expanded only
// once, as the test names repeat. Comments inside need the block form, because a line comment
// would swallow the continued lines. In the first test the insert of configuration 0 must follow
// the table: the empty list gives 0 before it and 1 after it, which proves that the fallback
// really looks up configuration 0. In the second, AvaliarExpressoes(true) runs after the two
// hidden items are emptied, so the check covers the evaluated state and not only the initial one.
#define CASOS_CALCULO_AUTOMATIZADO_ASSISTENTE(Fixture)                                                       \
  TEST_F(Fixture, FieldsAreEnabledByTheConfigurationsProfile) {                                              \
    struct Caso {                                                                                            \
      const char* nome;                                                                                      \
      std::vector<std::string> args;                                                                         \
      int esperado;                                                                                          \
    } casos[] = {                                                                                            \
        {"HABILITARFIELDIMPOSTOSSEFIP", {"1"}, 1},                                                           \
        {"HABILITARFIELDIMPOSTOSSEFIP", {"2"}, 0},                                                           \
        {"HABILITARFIELDIMPOSTOSSEFIP", {"3"}, 1},                                                           \
        {"HABILITARFIELDCODIGOTIPOCALCUO", {"1"}, 0},                                                        \
        {"HABILITARFIELDCODIGOTIPOCALCUO", {"3"}, 1},                                                        \
        {"HABILITARFIELDCONTROLEIMPOSTO", {"1"}, 0},                                                         \
        {"HABILITARFIELDCONTROLEIMPOSTO", {"3"}, 1},                                                         \
        /* no configuration, blanks or letters: configuration 0, no profile */                               \
        {"HABILITARFIELDCONTROLEIMPOSTO", {"9"}, 0},                                                         \
        {"HABILITARFIELDCONTROLEIMPOSTO", {" 3"}, 0},                                                        \
        {"HABILITARFIELDCONTROLEIMPOSTO", {"3a"}, 0},                                                        \
        {"HABILITARFIELDCONTROLEIMPOSTO", {}, 0},                                                            \
    };                                                                                                       \
    for (const Caso& c : casos)                                                                              \
      EXPECT_EQ(Chamar(c.nome, c.args), c.esperado) << c.nome << " " << (c.args.empty() ? "" : c.args[0]);   \
    /* an empty list asks for configuration 0 */                                                             \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOINICIAL (CODIGOCONFIG, PERFILCALCULO) VALUES (0, 2)");     \
    EXPECT_EQ(Chamar("HABILITARFIELDCONTROLEIMPOSTO", {}), 1);                                               \
    EXPECT_EQ(Chamar("HABILITARFIELDCONTROLEIMPOSTO", {"x"}), 1);                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AssistantScreenAsksOnlyForTheConfigurationAndCompetence) {                                 \
    pl::nConfig().SetValor("ServidorJobs", "SRVJOBS");                                                      \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCalculoAutomatizadoFolhaZeph");                            \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                      \
    ASSERT_NE(tela, nullptr);                                                                                \
    EXPECT_TRUE(tela->Item("PCODIGOCONFIG").Requerid);                                                       \
    EXPECT_EQ(tela->Item("PCODIGOCONFIG").Expressoes.Required, "true");                                      \
    EXPECT_TRUE(tela->Item("pDataInicial").Visible);                                                         \
    for (const char* alias : {"pCodigoTipoCalc", "pExecPendentes", "PastaArq", "pDataPagamento"}) {          \
      EXPECT_FALSE(tela->Item(alias).Visible) << alias;                                                      \
      EXPECT_EQ(tela->Item(alias).Expressoes.Visible, "false") << alias;                                     \
    }                                                                                                        \
    for (const char* alias : {"pCodigoTipoCalc", "pExecPendentes"})                                          \
      EXPECT_EQ(tela->Item(alias).Expressoes.Required, "false") << alias;                                    \
    EXPECT_EQ(tela->Item("pDataPagamento").Expressoes.Required, "");                                         \
    EXPECT_EQ(tela->Item("PastaArq").Caption, "Caminho do arquivo no Servidor SRVJOBS");                     \
    EXPECT_EQ(tela->Item("PastaArq").Hint, "Informe o arquivo para a importação no Servidor SRVJOBS");       \
    /* hidden items are not asked: the panel accepts the run without them */                                 \
    tela->Item("pCodigoTipoCalc").SetValue("");                                                              \
    tela->Item("pExecPendentes").SetValue("");                                                               \
    tela->npqDovodOroza->AvaliarExpressoes(true);                                                            \
    EXPECT_FALSE(tela->Item("pCodigoTipoCalc").Requerid);                                                    \
    pl::DestruirDMDefinitivo(dm);                                                                            \
    /* the driver answers the assistant's configuration request */                                           \
    dm = pl::CriarDMNovo("TnMoxDPCalculoAutomatizadoFolha");                                                 \
    auto* driver = dynamic_cast<pl::IConfigZephProcedimento*>(dm);                                           \
    ASSERT_NE(driver, nullptr);                                                                              \
    tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                            \
    EXPECT_EQ(tela->Item("pDataPagamento").Expressoes.Required, "IN( PCODIGOTIPOCALC , [8,20,21] )");        \
    driver->ConfigurarZephProcedimento(true);                                                                \
    EXPECT_FALSE(tela->Item("pDataPagamento").Visible);                                                      \
    EXPECT_EQ(tela->Item("pDataPagamento").Expressoes.Visible, "False");                                     \
    EXPECT_EQ(tela->Item("pDataPagamento").Expressoes.Required, "");                                         \
    pl::DestruirDMDefinitivo(dm);                                                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AssistantActionIsInternal) {                                                               \
    pl::TnActionList acoes;                                                                                  \
    pl::GerarActions(acoes, [](pl::TnAction&) {});                                                           \
    const pl::TnAction* a = acoes.FindAction("actTnMoxDPCalculoAutomatizadoFolhaZeph");                      \
    ASSERT_NE(a, nullptr);                                                                                   \
    EXPECT_EQ(a->Category, "00 Interno");                                                                    \
    EXPECT_EQ(a->Caption, "Cálculo Automatizado da Folha de Pagamento");                                     \
    EXPECT_EQ(a->MenuIndex, 1);                                                                              \
    EXPECT_FALSE(a->ControlaDireito);                                                                        \
    EXPECT_FALSE(a->CriarMenu);                                                                              \
    EXPECT_TRUE(a->CriarHTTP);                                                                               \
  }

}  // namespace teste
