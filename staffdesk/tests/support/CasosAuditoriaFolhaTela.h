/*
 * A fixture builds a three-company payroll database, loads the plugin and drives one audit screen:
 * it sets parameters as text, runs the screen, then reads back its grid and messages. The test
 * bodies sit in a macro, so that derived fixture classes can share them. SetUp fills the database
 * before the screen exists; Tela() makes the screen on first use and keeps it in tela_, which the
 * reading helpers and TearDown rely on. Audits are set before the items of their mode, since
 * switching mode clears the other mode's items. Clock, external variables, opened registrations
 * and plugin outlive a single test object, so TearDown resets them.
 */
#pragma once
// The payroll audit screen on a small company, on both databases: the two
// modes and their items, the tree by the period's calculation type, the
// period checks, the companies that post to accounting, the findings with
// their indexes, the reviewed mark and the registration of a finding.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/brand/EditarCadastro.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Variantes.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Abstract because of Tipo(): a concrete class supplies the database type and is then passed to
// CASOS_AUDITORIA_FOLHA_TELA, which defines the tests on it. GoogleTest builds a new object for
// each test, so tela_ and modulo_ start null and the data is built again each time. The members
// are protected, not private, because a TEST_F body belongs to a subclass of its fixture.
class CasosAuditoriaFolhaTela : public ::testing::Test {
 protected:
  // SetUp calls this rather than the constructor, since a virtual call made while the base is
  // under construction would not reach the derived class's override.
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp at this point and the test body is not run, but GoogleTest
    // still calls TearDown. At that moment modulo_ and tela_ are null, which is why TearDown tests
    // both before using them.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Tela() asks for the screen by its class name, so the plugin has to be loaded before the
    // first call to it.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Clearing comes before setting: in the other order the company just stored would be wiped.
    // The tests then start with gCodigoEmpresa as "1", whatever an earlier test left behind.
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // The tests assert that this list is empty, or that it holds exactly one entry after a click,
    // so an entry left by an earlier test would break those counts.
    pl::LimparCadastrosAbertos();
    // A fixed clock, 15 June 2025 at 10:30, keeps results from depending on the day the tests run.
    // It stays in force until TearDown passes 0.
    pl::SetDataHoraFixa(pl::EncodeDateTime(2025, 6, 15, 10, 30, 0, 0));
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));  // company 1, contracts 1 and 2, period 1 (monthly)
    for (int e : {2, 3}) {
      // Companies 2 and 3 are added beside company 1 of the standard scenario, so that a range
      // such as "1..3" covers companies with different accounting settings.
      TEmpresaTeste emp;
      emp.Codigo = e;
      emp.Nome = "Empresa " + std::to_string(e);
      fab_.Empresa(emp);
    }
    // Periods of company 1 whose codes are their calculation types.
    for (int t : {2, 8, 10, 15, 20, 21, 22, 23}) {
      // With code equal to type, a test that names a period also names its calculation type.
      // Period 8, for example, leaves only 970 ticked under node 900, while period 22 makes
      // ValidarDado refuse audit 940. Period 1 already comes from the standard scenario, and 999
      // is left out of the list so that it can stand for a period that does not exist.
      TPeriodoTeste p;
      p.Codigo = t;
      p.TipoCalc = t;
      p.Compet = pl::EncodeDate(2024, 3, 1);
      fab_.Periodo(p);
    }
    // Period 40 of every company, for the accounting settings.
    for (int e : {1, 2, 3}) {
      // Only company, code and competence are set here; the calculation type keeps the struct's
      // default, one that audit 940 accepts. The period is created in each of the three companies
      // because the accounting runs take "1..3" together with the single period code 40.
      TPeriodoTeste p;
      p.Empresa = e;
      p.Codigo = 40;
      p.Compet = pl::EncodeDate(2024, 3, 1);
      fab_.Periodo(p);
    }
    // One company for each setting the tests tell apart. A run over "1..3" must put companies 2
    // and 3 in pEmpresasContabilizaSim and company 1 in pEmpresasContabilizaNao, and company 1
    // then gets the finding "0.0.0:1;". A run over "2;3" or "3" gives no such finding. The rows
    // must exist before these updates, so the companies are created first.
    Sql("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '0' WHERE CODIGOEMPRESA = 1");
    Sql("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '1' WHERE CODIGOEMPRESA = 2");
    Sql("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '2' WHERE CODIGOEMPRESA = 3");
  }

  // Undoes SetUp roughly in reverse. It also runs after a skipped SetUp or a failed test, so it
  // must cope with a screen or a plugin that was never created.
  void TearDown() override {
    // The screen goes first, while the plugin that supplied it is still loaded; destroying it
    // after the unload would run code that is no longer in memory. The looping tests destroy their
    // screen themselves and set tela_ to null, so it is not destroyed twice here.
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    tela_ = nullptr;
    // Ends the fixed time set in SetUp, which would otherwise carry over into the next test in the
    // same process.
    pl::SetDataHoraFixa(0);
    pl::LimparCadastrosAbertos();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // The default empty Variant serves statements without parameters, such as the three updates in
  // SetUp. Statements with placeholders pass an array whose values follow the order of the
  // placeholders: in DependentesSemCPF, :C, :N and :D.
  static void Sql(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }

  // Creates the screen on the first call and returns the same one afterwards, so parameters,
  // findings and messages last from one call to the next within a test. A test that needs a clean
  // screen for each case destroys it and sets tela_ to null; the next call then builds a new one.
  // References taken from the old screen must not be used after that.
  pl::TnDMDovodOrozaTab& Tela() {
    if (!tela_) tela_ = pl::CriarDMNovo("TnMoxDPAuditoriaFolhaPagamento");
    // The cast is checked because the screen is created by name and comes back as a plain
    // component. A null pointer or another type ends the test with an exception that carries the
    // class name. tela_ keeps the component even then, so TearDown can still destroy it.
    auto* t = dynamic_cast<pl::TnDMDovodOrozaTab*>(tela_);
    if (!t) throw std::runtime_error("TnMoxDPAuditoriaFolhaPagamento");
    return *t;
  }
  // Returns the grid's own dataset, not a copy, so moving its cursor also changes which finding
  // the buttons MarcarComoConferido and ExibirCadastro act on. One test holds this reference
  // across a second Executar and reads the rebuilt rows through it.
  pl::TnClientDataSet& Achados() { return *Tela().GetForm().Grade("Auditoria")->DataSet(); }
  // "group.audit.finding:company;" of the findings in order.
  std::string Indices() {
    // Walks the dataset from first to last and leaves the cursor at the end, so a test that wants
    // a certain row must call First() again afterwards. Three findings of one audit for company 1
    // give "0.0.0:1;0.0.1:1;0.0.2:1;", where only the third number grows. No findings give an
    // empty string.
    std::string r;
    pl::TnClientDataSet& a = Achados();
    for (a.First(); !a.Eof(); a.Next())
      r += a.FieldByName("INDICEAUDITOR")->AsString() + "." + a.FieldByName("INDICEAUDITORIA")->AsString() + "." +
           a.FieldByName("INDICERESULTADO")->AsString() + ":" + a.FieldByName("CODIGOEMPRESA")->AsString() + ";";
    return r;
  }
  // The same, of the findings of one audit (its description).
  std::string IndicesDe(const std::string& descricao) {
    // Compares the whole description, with accents and case, so a near match is left out. It lets
    // a test look at "CONFIGURAÇÕES EMPRESA" alone, whatever the other audits of the same run
    // found. Like Indices(), it moves the cursor to the end.
    std::string r;
    pl::TnClientDataSet& a = Achados();
    for (a.First(); !a.Eof(); a.Next())
      if (a.FieldByName("DESCRICAO")->AsString() == descricao)
        r += a.FieldByName("INDICEAUDITOR")->AsString() + "." + a.FieldByName("INDICEAUDITORIA")->AsString() + "." +
             a.FieldByName("INDICERESULTADO")->AsString() + ":" + a.FieldByName("CODIGOEMPRESA")->AsString() + ";";
    return r;
  }
  // Joins the number and the text of the last message with a space: a run with findings ends in "1
  // A auditoria encontrou...", one without in "4 Nenhum problema...". Without messages the result
  // is empty, which avoids calling back() on an empty list.
  std::string UltimaMsg() {
    const auto& m = Tela().MsgLista();
    return m.empty() ? std::string() : std::to_string(m.back().first) + " " + m.back().second;
  }
  // Three dependants of contract 1 without CPF, aged 8 or more.
  void DependentesSemCPF() {
    // The counter serves as dependant code, as name suffix and as birth month, which keeps the
    // three rows distinct: d = 2 gives "Dependente 2", born on 1 February 2010. CPF is left out of
    // the column list, and that absence is what audit 504 reports. In the competence 01/2020 used
    // by Competencia() the three are nine or ten years old.
    for (int d = 1; d <= 3; ++d)
      Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO) "
          "VALUES (1, 1, :C, :N, :D, 1)",
          pl::VarArrayOf({d, "Dependente " + std::to_string(d), pl::Variant::FromDate(pl::EncodeDate(2010, d, 1))}));
  }
  // 970 over period 40 of companies that post: the union debit table has
  // its generation's columns, so its audits run beside 504 and the run
  // keeps 504's findings.
  void NaoConstruidaParaORun() {
    // Works on the screen the test already has, so values from an earlier Competencia() call may
    // still be present when the new audits are set. The period and the companies follow the audits
    // because they belong to the accounting mode.
    auto& t = Tela();
    t.SetControlValues("pAuditoria", "504;970");
    t.SetControlValues("pCodigoPerCalculo", "40");
    t.SetControlValues("pCodigoEmpresa", "1..3");
    // An exception is turned into text, so that a failing run shows its message in the comparison
    // below instead of ending the test at once. An empty text means that Executar returned
    // normally.
    std::string erro;
    try {
      t.Executar();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    EXPECT_EQ(erro, "");
    // Asks only for at least one finding, of whatever audit; the exact indexes are left to the
    // tests that run a single audit.
    EXPECT_NE(Indices(), "");
  }
  // Prepares a run in competence mode without starting it; the caller calls Executar. Both ends of
  // the range are January 2020, so exactly one month is audited. The audits are set first: ticking
  // an accounting audit last would clear pCompetIni and disable it. Company "1" is the default
  // because the dependants without CPF belong to it.
  void Competencia(const char* codigos, const char* empresas = "1") {
    auto& t = Tela();
    t.SetControlValues("pAuditoria", codigos);
    t.SetControlValues("pCompetIni", "01/2020");
    t.SetControlValues("pCompetFin", "01/2020");
    t.SetControlValues("pCodigoEmpresa", empresas);
  }

  // Declared first and therefore destroyed last, after TearDown has finished and the factory is
  // gone. It is null when the test is skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Null until SetUp has loaded the plugin, and the sign TearDown uses to decide whether there is
  // anything to unload.
  pl::TnModulo modulo_ = nullptr;
  // Owned by the fixture and released through DestruirDMDefinitivo. Code that destroys it earlier
  // must also set it to null, or Tela() would hand out a dead object and TearDown would destroy it
  // again.
  pl::TnComponent* tela_ = nullptr;
  // Constructed together with the fixture, before there is a database, and therefore first used
  // after banco_->Abrir().
  TFabricaDadosFolha fab_;
};

// Defines six tests on the given class, which must derive from CasosAuditoriaFolhaTela and
// implement Tipo(). Being a macro, it lets each database's class run identical cases under its own
// test names. Comments inside must use the block form: the backslash joins the lines before
// comments are removed, so a line comment would swallow the rest of the macro. Loops over cases
// destroy the screen after each pass, since ticked audits and parameters would otherwise leak into
// the next case. Each line but the last must end in a backslash.
#define CASOS_AUDITORIA_FOLHA_TELA(Classe)                                                                         \
  TEST_F(Classe, OsModosDaArvoreLigamEDesligamOsItens) {                                                         \
    auto& t = Tela();                                                                                            \
    /* Only 1010: competence mode, type and period disabled. */                                                  \
    t.SetControlValues("pAuditoria", "1010");                                                                    \
    EXPECT_TRUE(t.EdEnabledField("pCompetIni"));                                                                 \
    EXPECT_TRUE(t.Item("pCompetIni").Requerid);                                                                  \
    EXPECT_FALSE(t.EdEnabledField("pCodigoTipoCalc"));                                                           \
    EXPECT_FALSE(t.EdEnabledField("pCodigoPerCalculo"));                                                         \
    EXPECT_FALSE(t.Item("pCodigoPerCalculo").Requerid);                                                          \
    /* 940 ticked last: accounting mode; the competence audits and items cleared. */                             \
    t.SetControlValues("pCompetIni", "01/2020");                                                                 \
    t.SetControlValues("pCodigoTipoCalc", "1");                                                                  \
    t.SetControlValues("pAuditoria", "1010;940");                                                                \
    EXPECT_EQ(t.Param("pAuditoria"), "940");                                                                     \
    EXPECT_EQ(t.Param("pCompetIni"), "");                                                                        \
    EXPECT_EQ(t.Param("pCodigoTipoCalc"), "");                                                                   \
    EXPECT_FALSE(t.EdEnabledField("pCompetIni"));                                                                \
    EXPECT_FALSE(t.Item("pCompetIni").Requerid);                                                                 \
    EXPECT_FALSE(t.EdEnabledField("pCodigoEstab"));                                                              \
    EXPECT_TRUE(t.EdEnabledField("pCodigoPerCalculo"));                                                          \
    EXPECT_TRUE(t.Item("pCodigoPerCalculo").Requerid);                                                           \
    /* A competence audit ticked last clears the accounting ones; a node ticks its children. */                  \
    t.SetControlValues("pAuditoria", "940;500");                                                                 \
    EXPECT_EQ(t.Param("pAuditoria"), "500;501;502;503;504;505;506;507");                                             \
    EXPECT_TRUE(t.Item("pCompetIni").Requerid);                                                                  \
    t.SetControlValues("pAuditoria", "700");                                                                     \
    EXPECT_EQ(t.Param("pAuditoria"), "700;720;721;722;710");                                                     \
    /* A processing group clears and disables company and branch. */                                             \
    t.SetControlValues("pCodigoEmpresa", "1");                                                                   \
    t.SetControlValues("pCodigoEstab", "1");                                                                     \
    t.SetControlValues("pCodigoGrupoProcessam", "3");                                                            \
    EXPECT_EQ(t.Param("pCodigoEmpresa"), "");                                                                    \
    EXPECT_EQ(t.Param("pCodigoEstab"), "");                                                                      \
    EXPECT_FALSE(t.EdEnabledField("pCodigoEmpresa"));                                                            \
    EXPECT_FALSE(t.Item("pCodigoEmpresa").Requerid);                                                             \
    t.SetControlValues("pCodigoGrupoProcessam", "");                                                             \
    EXPECT_TRUE(t.EdEnabledField("pCodigoEmpresa"));                                                             \
    EXPECT_TRUE(t.Item("pCodigoEmpresa").Requerid);                                                              \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, OTipoDoPeriodoDesabilitaAsAuditoriasContabeisQueNaoTem) {                                       \
    struct Caso {                                                                                                \
      const char* periodo;                                                                                       \
      const char* ficam;                                                                                         \
    };                                                                                                           \
    for (const Caso& c : {Caso{"1", "910;920;930;940;960;970"}, Caso{"2", "940;960;970"},                        \
                          Caso{"8", "970"}, Caso{"10", "960;970"}, Caso{"15", "960;970"},                        \
                          Caso{"20", "940;970"}, Caso{"21", "930;940;960;970"}, Caso{"23", "930;940;960;970"},    \
                          Caso{"999", "910;920;930;940;960;970"}}) {                                             \
      auto& t = Tela();                                                                                          \
      t.SetControlValues("pAuditoria", "900");                                                                   \
      t.SetControlValues("pCodigoPerCalculo", c.periodo);                                                        \
      EXPECT_EQ(t.Param("pAuditoria"), std::string("900;") + c.ficam) << c.periodo;                              \
      pl::DestruirDMDefinitivo(tela_);                                                                           \
      tela_ = nullptr;                                                                                           \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, OPeriodoDoModoContabilEConferidoAntesDoRun) {                                                   \
    struct Caso {                                                                                                \
      const char* periodo;                                                                                       \
      const char* erro;                                                                                          \
    };                                                                                                           \
    for (const Caso& c : {Caso{"0", "Período de cálculo inválido: Verifique!"},                                  \
                          Caso{"x", "Período de cálculo inválido: Verifique!"},                                  \
                          Caso{"999", "Período de cálculo inválido: Verifique!"},                                \
                          Caso{"22", "Auditoria indisponível para este tipo de cálculo"}, Caso{"40", ""}}) {      \
      auto& t = Tela();                                                                                          \
      t.SetControlValues("pAuditoria", "940");                                                                   \
      t.SetControlValues("pCodigoPerCalculo", c.periodo);                                                        \
      t.SetControlValues("pCodigoEmpresa", "1");                                                                 \
      std::string erro;                                                                                          \
      try {                                                                                                      \
        t.ValidarDado();                                                                                         \
      } catch (const std::exception& e) {                                                                        \
        erro = e.what();                                                                                         \
      }                                                                                                          \
      EXPECT_EQ(erro, c.erro) << c.periodo;                                                                      \
      pl::DestruirDMDefinitivo(tela_);                                                                           \
      tela_ = nullptr;                                                                                           \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, AsEmpresasQueNaoContabilizamGanhamAAuditoria9999) {                                             \
    struct Caso {                                                                                                \
      const char *empresas, *sim, *nao, *achados;                                                                \
    };                                                                                                           \
    for (const Caso& c : {Caso{"1..3", "2;3", "1", "0.0.0:1;"}, Caso{"2;3", "2;3", "", ""},                       \
                          Caso{"3", "3", "", ""}}) {                                                             \
      auto& t = Tela();                                                                                          \
      t.SetControlValues("pAuditoria", "940");                                                                   \
      t.SetControlValues("pCodigoPerCalculo", "40");                                                             \
      t.SetControlValues("pCodigoEmpresa", c.empresas);                                                          \
      t.Executar();                                                                                              \
      EXPECT_EQ(t.Param("pEmpresasContabilizaSim"), c.sim) << c.empresas;                                        \
      EXPECT_EQ(t.Param("pEmpresasContabilizaNao"), c.nao) << c.empresas;                                        \
      EXPECT_EQ(IndicesDe("CONFIGURAÇÕES EMPRESA"), c.achados) << c.empresas;                                    \
      pl::DestruirDMDefinitivo(tela_);                                                                           \
      tela_ = nullptr;                                                                                           \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, OsAchadosTemSeusIndicesMarcaEAbremOCadastro) {                                                  \
    DependentesSemCPF();                                                                                         \
    auto& t = Tela();                                                                                            \
    Competencia("504");                                                                                          \
    t.Executar();                                                                                                \
    EXPECT_EQ(Indices(), "0.0.0:1;0.0.1:1;0.0.2:1;");                                                            \
    EXPECT_EQ(UltimaMsg(), "1 A auditoria encontrou um ou mais ítens com problema. Verificar!");                 \
    pl::TnClientDataSet& a = Achados();                                                                          \
    a.First();                                                                                                   \
    a.Next();                                                                                                    \
    EXPECT_EQ(a.FieldByName("TIPO")->AsString(), "eSocial");                                                     \
    EXPECT_EQ(a.FieldByName("DESCRICAO")->AsString(), "Inscrição Federal Dependente");                           \
    EXPECT_NE(a.FieldByName("RESULTADO")->AsString().find("Dependente 2"), std::string::npos);                   \
    /* Marked twice: back to 0. */                                                                               \
    t.GetForm().ClicarBotao("MarcarComoConferido");                                                              \
    EXPECT_EQ(a.FieldByName("CONFERIDO")->AsInteger(), 1);                                                       \
    t.GetForm().ClicarBotao("MarcarComoConferido");                                                              \
    EXPECT_EQ(a.FieldByName("CONFERIDO")->AsInteger(), 0);                                                       \
    /* The registration is not there: nothing opens, and the tree says so. */                                    \
    t.GetForm().ClicarBotao("ExibirCadastro");                                                                   \
    EXPECT_TRUE(pl::CadastrosAbertos().empty());                                                                 \
    EXPECT_NE(t.MsgTreeProprio().ParaTexto().find("O cadastro TnMoxDMDependente não está disponível."),         \
              std::string::npos);                                                                                \
    /* Registered: the second finding's record is opened. */                                                     \
    const auto id = pl::nRegisterClass(                                                                  \
        {.Nome = "TnMoxDMDependente", .Fabrica = []() -> pl::TPersistentObj* { return new pl::TnDM; }});          \
    t.GetForm().ClicarBotao("ExibirCadastro");                                                                   \
    pl::nUnRegisterClass(id);                                                                            \
    ASSERT_EQ(pl::CadastrosAbertos().size(), 1u);                                                                \
    EXPECT_EQ(pl::CadastrosAbertos()[0].Cadastro, "TnMoxDMDependente");                                          \
    EXPECT_EQ(pl::CadastrosAbertos()[0].Empresa, 1);                                                             \
    EXPECT_EQ(pl::ChaveCadastroParaTexto(pl::CadastrosAbertos()[0].Chave), "1");                               \
    /* A new run rebuilds the list and its marks. */                                                             \
    t.Executar();                                                                                                \
    a.First();                                                                                                   \
    EXPECT_TRUE(a.FieldByName("CONFERIDO")->IsNull());                                                           \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, SemGrupoQueTomeOsCodigosNadaRodaENadaEAchado) {                                                 \
    DependentesSemCPF();                                                                                         \
    auto& t = Tela();                                                                                            \
    Competencia("601");                                                                                          \
    t.Executar();                                                                                                \
    EXPECT_EQ(Indices(), "");                                                                                    \
    EXPECT_EQ(UltimaMsg(), "4 Nenhum problema encontrado pela auditoria.");                                      \
    /* Nothing to mark or to open without a finding. */                                                          \
    t.GetForm().ClicarBotao("MarcarComoConferido");                                                              \
    t.GetForm().ClicarBotao("ExibirCadastro");                                                                   \
    EXPECT_TRUE(pl::CadastrosAbertos().empty());                                                                 \
    /* The debit audits of 970 run with the others. */                           \
    NaoConstruidaParaORun();                                                                                        \
  }

}  // namespace teste
