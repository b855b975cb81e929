/*
 * Runs accounting screens by name through pl::ExecutarTela, feeding them parameter values, grid
 * edits written to CSV files and button presses, then compares the result code, the messages and
 * the rows left in the database with literal expectations. An abstract fixture opens the database,
 * loads two plugins and seeds the rows, and its helpers build requests and turn tables into short
 * strings. The macro CASOS_CONFIG_CONTABIL writes the same tests for whichever concrete fixture it
 * is given. Since the expectations are literals, the seed rows and the tests must change together.
 * External variables and dialog answers live outside the fixture, so they are cleared around each
 * test.
 */
#pragma once
// Cases of the accounting configuration grids (per company and per
// accounting location) and of the copy of a company's accounting settings,
// run unchanged on Firebird and on PostgreSQL. Companies 5, 6 and 7; group 1
// holds table 10 (debit only, company level), 20 (both sides, debit at
// company and credit at location level) and 30 (both sides at company
// level); group 2 holds table 10 as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"

namespace teste {

// Abstract base of the tests. A backend derives from it, overrides Tipo and passes the derived
// class name to CASOS_CONFIG_CONTABIL, which puts that name into TEST_F. The helpers are protected
// rather than private because the generated test classes call them as descendants. googletest
// builds a new object for each test, so the handles, the directory and the file counter start from
// their initial values every time.
class CasosConfigContabil : public ::testing::Test {
 protected:
  // Connection type the database is created for. SetUp asks for it, not a constructor, because a
  // virtual call made while the base is being constructed would not reach the derived override.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters. The database is opened first because the SQL helpers take no connection
  // argument and rely on one being open already. The plugins and external variables are in place
  // before a test body can run a screen, and the seed rows come last, once everything they need is
  // there.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null result means this backend cannot be used in the current environment, so the test is
    // reported as skipped rather than failed. GTEST_SKIP returns from SetUp at once and the test
    // body does not run, but TearDown still does. It then finds both module handles null and dir_
    // empty, and has to cope with that.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Both handles are kept so that TearDown can unload the modules, in the reverse of this order.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    catalogos_ = pl::CarregarPlugin(pl::JuntoAoPrograma(RECORDSDESK_PLUGIN));
    // Cleared before being set, so that a value left by an earlier test in the same process cannot
    // reach the screens. The company grid cases pass neither company nor group in their request
    // and still expect the rows of company 5, group 1, which are the values set here. Changing
    // them would break the literals in those tests.
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "5");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "5");
    pl::SetarValorExternalVar("gCodigoGrupoTabelaContabil", "1");
    // The test name keeps the tests of one fixture in separate directories. With seed 0, for
    // example, the look-up test works in "configcontabil-0-ConfigContabilCellLookUps" under the
    // system's temporary directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("configcontabil-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Needed before Arquivo is called, because an ofstream creates a file but not its directory. A
    // directory that already exists is not an error here.
    std::filesystem::create_directories(dir_);
    // Company 5 is the usual source of the copy, 6 and 7 are destinations. Company 9 is left out
    // on purpose: the destination list "5;9" with group 1 must end with no destination at all,
    // since 5 is the source itself and 9 does not exist. In the same way "5..6" with group 1
    // leaves only 6 to be replaced, so its 66 becomes 100 and the rows of 5 stay untouched.
    for (int e : {5, 6, 7}) {
      Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + std::to_string(e) + ", 'Empresa " +
          std::to_string(e) + "')");
      // Ties each company to group 1, the same group as in the external variable above.
      Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, CODIGOGRUPOTABELACONTABIL) VALUES (" + std::to_string(e) + ", 1)");
    }
    // The location the location-level grid is opened with. A saved row there must carry the code
    // 3, while a run with a blank location is refused with csParametro.
    Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (5, 3, 'Matriz')");
    // What the company grid must open follows from these rows. Written as debit flag then credit
    // flag, table 10 gives "10", table 20 gives "10" and table 30 gives "11". Table 10 keeps its
    // credit closed even though both its levels are 2, because its TIPOLCTO is 1. The credit of
    // table 20, at level 1, opens on the location grid instead, where 555 is saved as credit and a
    // debit of 9 is refused. Codes absent here are used too: table 40 must be refused as a new
    // row, and group 3 must not be found.
    for (const char* s : {
             "INSERT INTO GRUPOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, DESCRICAO) VALUES (1, 'Folha')",
             "INSERT INTO GRUPOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, DESCRICAO) VALUES (2, 'Pró-labore')",
             "INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, DESCRTABCTB, TIPOLCTO, "
             "NIVELLCTODEBITO, NIVELLCTOCREDITO) VALUES (10, 1, 'Salários', 1, 2, 2)",
             "INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, DESCRTABCTB, TIPOLCTO, "
             "NIVELLCTODEBITO, NIVELLCTOCREDITO) VALUES (20, 1, 'INSS', 3, 2, 1)",
             "INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, DESCRTABCTB, TIPOLCTO, "
             "NIVELLCTODEBITO, NIVELLCTOCREDITO) VALUES (30, 1, 'FGTS', 3, 2, 2)",
             "INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, DESCRTABCTB, TIPOLCTO, "
             "NIVELLCTODEBITO, NIVELLCTOCREDITO) VALUES (10, 2, 'Salários', 1, 2, 2)",
         })
      Sql(s);
  }

  // googletest calls this after a skipped or failed test as well, so no step may assume that SetUp
  // got to its end. The database is not released here: banco_ goes with the fixture object, after
  // this method, so the modules are unloaded while the database object still exists.
  void TearDown() override {
    // The answers sit in one shared instance. One that no dialog consumed, such as a "Sim" for
    // "Deseja limpar destino", would otherwise be waiting for a later test and could confirm a
    // clearing it did not ask for. The copy test clears them before each of its cases for the same
    // reason.
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    // The null checks cover a skipped test, where neither module was loaded.
    if (catalogos_) pl::DescarregarPlugin(catalogos_);
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    // The overload with an error code reports file system errors through it instead of throwing,
    // so a file that cannot be deleted does not fail a test that passed. An empty dir_, as after a
    // skip, removes nothing.
    std::filesystem::remove_all(dir_, ec);
  }

  // Runs one statement on the database opened by SetUp. It goes straight to the tables, so the
  // checks a screen makes on a row do not apply to it.
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // The argument is whatever follows FROM, so a WHERE clause can come after the table name.
  // COUNT(*) without grouping gives one row even for an empty table, which is why the field is
  // read without testing for an empty result.
  static int Contar(const std::string& s) {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + s)->Fields(0)->AsInteger();
  }
  // A stored settings row of company 5, group 1: "debit|credit|history", "" when none.
  static std::string Gravado(const std::string& tabela, int codigo) {
    // The table name is a parameter, but the company and group are fixed, so this cannot be used
    // to look at what a copy left in another company or group; Contas does that. Just the first
    // row of the result is read.
    auto q = pl::ExecutarSQL("SELECT CONTADEB, CONTACRED, CODIGOHIST FROM " + tabela +
                             " WHERE CODIGOEMPRESA = 5 AND CODIGOGRUPOTABELACONTABIL = 1 AND CODIGOTABCTB = " +
                             std::to_string(codigo));
    // Keeps a missing row apart from one whose three fields are blank, which would come out as
    // "||". The tests that clear a grid row depend on this to show that the stored row was deleted
    // and not merely emptied.
    if (q->IsEmpty()) return "";
    // A null column adds nothing between the bars. Table 10 saved with debit 100, no credit and
    // history 4 reads "100||4", and table 30 with both accounts reads "300|301|5".
    return q->Fields(0)->AsString() + "|" + q->Fields(1)->AsString() + "|" + q->Fields(2)->AsString();
  }
  // Joins all the text of a run, so that one search finds a message wherever the screen reported
  // it. The main message is the first line; each further one is prefixed with its number, as in
  // "5:Processo realizado com sucesso!", which lets a test check number and text together. The
  // result code is not enough by itself: the copy that breaks midway still ends with csConcluido,
  // and its failure shows as a line starting with "0:Ocorreu o erro ".
  static std::string Textos(const pl::TnResultadoExecucao& r) {
    std::string t = r.Mensagem + "\n";
    for (const auto& m : r.Mensagens) t += std::to_string(m.first) + ":" + m.second + "\n";
    return t;
  }

  // Writes grid edits to a file and returns its path. The text is stored as given: a header line
  // of column names separated by semicolons, then one line per row. The tests also call it
  // directly, for a grid they hold themselves and for requests with cell look-ups.
  std::string Arquivo(const std::string& linhas) {
    // The counter goes up before use, so the first file is grade1.csv and a second run in the same
    // test gets a file of its own instead of overwriting the first.
    const std::string arq = (dir_ / ("grade" + std::to_string(++arquivos_) + ".csv")).string();
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before its path is handed to a screen.
    std::ofstream(arq) << linhas;
    return arq;
  }

  // Runs a screen once from start to end and returns its outcome. Calls share no screen state, so
  // what a second call sees of the first is what was saved in the database; the edit test uses
  // this to save tables 10 and 30 in one run and delete them in later ones. Cell look-ups have no
  // parameter here, so the look-up test fills in its own request.
  pl::TnResultadoExecucao Rodar(const std::string& tela, std::vector<std::pair<std::string, std::string>> valores,
                                const std::string& linhas = {}, std::vector<std::string> botoes = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    // Without lines no grid entry is added and the screen works from its values and buttons alone,
    // as in the copy. With lines, group and table code pick the row and the other columns are the
    // edits: "1;30;300;;301;5" leaves the fourth column, RATEIODEBGER, blank. A column named
    // _EXCLUIR holding 1 clears the row instead.
    if (!linhas.empty()) p.Grades.push_back({"", Arquivo(linhas)});
    // Tests that expect an edit to be stored must name "Gravar" here. The copy is run with an
    // empty list.
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }

  // TABCTBEMP of company `e`, group `g`, table `t` with a debit account.
  static void Conta(int e, int g, int t, long long deb) {
    // CONTACRED is not given and the history is fixed at 1. Table 30 can therefore be stored with
    // a debit of 777 and no credit, a row the company grid itself would refuse to save because
    // that table needs both sides. The rollback test needs different debits per company (100, 66,
    // 77): its unique index on CONTADEB can then be created, and copying the 100 of company 5 into
    // company 6 breaks it.
    Sql("INSERT INTO TABCTBEMP (CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CODIGOHIST) VALUES (" +
        std::to_string(e) + ", " + std::to_string(t) + ", " + std::to_string(g) + ", " + std::to_string(deb) + ", 1)");
  }
  // "company/group/table:debit" of every TABCTBEMP row, in key order.
  static std::string Contas() {
    // Reads the whole table without a filter, so that a copy touching a company or group outside
    // its destinations also changes the result. The ORDER BY is required: without it neither
    // database promises a row order, and the comparison with a literal could fail on equal data.
    auto q = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, CONTADEB FROM TABCTBEMP ORDER BY 1, 2, 3");
    std::string r;
    // Every row ends with a space, the last one included, so the expected literals must end with
    // one too, as in "5/2/10:100 ". An empty table gives an empty string.
    for (q->First(); !q->Eof(); q->Next())
      r += q->Fields(0)->AsString() + "/" + q->Fields(1)->AsString() + "/" + q->Fields(2)->AsString() + ":" +
           q->Fields(3)->AsString() + " ";
    return r;
  }

  // Owned by the fixture and null when the backend is unavailable.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Null means not loaded. The handles do not release themselves, so each successful load needs
  // its explicit unload in TearDown.
  pl::TnModulo modulo_ = nullptr;
  pl::TnModulo catalogos_ = nullptr;
  // Stays empty until SetUp has passed the skip check. Everything in it is deleted with it at the
  // end of the test.
  std::filesystem::path dir_;
  // Number of grid files written so far in the current test.
  int arquivos_ = 0;
};

// clang-format off
#define CASOS_CONFIG_CONTABIL(Fixture)                                                                        \
  /* Each screen lists the tables configured at its level, with only those sides open. */                    \
  TEST_F(Fixture, ConfigContabilGridsListTheirLevelAndOpenOnlyItsSides) {                                    \
    Conta(5, 1, 30, 777);                                                                                    \
    auto* dm = pl::CriarDMNovo("TnMoxDPTabCtbEmpGrid");                                                      \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                      \
    ASSERT_NE(tela, nullptr);                                                                                \
    tela->Executar();                                                                                        \
    pl::TnClientDataSet& g = *tela->nDatasource;                                                             \
    std::string linhas;                                                                                      \
    for (g.First(); !g.Eof(); g.Next())                                                                      \
      linhas += g.FieldByName("CODIGOTABCTB")->AsString() + ":" + g.FieldByName("DebitoEnabled")->AsString() + \
                g.FieldByName("CreditoEnabled")->AsString() + ":" + g.FieldByName("CONTACTBDEB")->AsString() +  \
                ":" + g.FieldByName("RATEIODEBGER")->AsString() + " ";                                       \
    EXPECT_EQ(linhas, "10:10::0 20:10::0 30:11:777: ");                                                      \
    /* A changed row is drawn in green until it is loaded again. */                                          \
    pl::TnGradeTela& grade = *pl::GradesDaTela(*tela).front();                                               \
    grade.AplicarArquivo(Arquivo("CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBCRED;CODIGOHIST\n1;30;888;2\n")); \
    ASSERT_TRUE(g.Locate("CODIGOTABCTB", pl::Variant(30)));                                                  \
    EXPECT_EQ(grade.EstiloDaCelula("CONTACTBDEB").Fonte, "clGreen");                                         \
    ASSERT_TRUE(g.Locate("CODIGOTABCTB", pl::Variant(10)));                                                  \
    EXPECT_EQ(grade.EstiloDaCelula("CONTACTBDEB").Fonte, "clWindowText");                                    \
    pl::DestruirDMDefinitivo(dm);                                                                            \
    auto r = Rodar("TnMoxDPTabCtbLocalCtbGrid", {{"pCodigoLocalCtb", "3"}},                                  \
                   "CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBCRED;CODIGOHIST\n1;20;555;4\n", {"Gravar"}); \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    auto q = pl::ExecutarSQL("SELECT CODIGOLOCALCTB, CONTADEB, CONTACRED, CODIGOHIST FROM TABCTBLOCALCTB");   \
    ASSERT_EQ(q->RecordCount(), 1);                                                                          \
    EXPECT_EQ(q->Fields(0)->AsInteger(), 3);                                                                 \
    EXPECT_TRUE(q->Fields(1)->IsNull());                                                                     \
    EXPECT_EQ(q->Fields(2)->AsInteger(), 555);                                                               \
    /* The debit of table 20 belongs to the company screen. */                                               \
    r = Rodar("TnMoxDPTabCtbLocalCtbGrid", {{"pCodigoLocalCtb", "3"}},                                       \
              "CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBDEB\n1;20;9\n", {"Gravar"});                   \
    EXPECT_NE(r.Codigo, pl::csConcluido);                                                                    \
    EXPECT_NE(Textos(r).find("Conta Débito"), std::string::npos) << Textos(r);                               \
    r = Rodar("TnMoxDPTabCtbLocalCtbGrid", {{"pCodigoLocalCtb", ""}});                                       \
    EXPECT_EQ(r.Codigo, pl::csParametro);                                                                    \
    EXPECT_EQ(r.Mensagem, "Código do Local Contábil inválido!");                                             \
  }                                                                                                          \
                                                                                                             \
  /* Edits through a grid file: the checks of a row, the save, a cleared row, no new rows. */                \
  TEST_F(Fixture, ConfigContabilGridEditsSavesClearsAndRefusesRows) {                                        \
    struct Caso {                                                                                            \
      const char* linhas;                                                                                    \
      const char* erro;                                                                                      \
    };                                                                                                       \
    const Caso recusas[] = {                                                                                 \
        {"CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBDEB;CODIGOHIST\n1;30;100;4\n",                      \
         "Campo 'Conta Crédito' não pode ser nulo!"},                                                        \
        {"CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBCRED;CODIGOHIST\n1;10;100;4\n", "Conta Crédito"},   \
        {"CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBDEB\n1;10;100\n",                                   \
         "Campo 'Histórico Padrão' não pode ser nulo!"},                                                     \
        {"CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBDEB;CODIGOHIST\n1;10;0;4\n",                        \
         "Valor inválido para 'Conta Débito'"},                                                              \
        {"CodigoGrupoTabelaContabil;CODIGOTABCTB;RATEIODEBGER\n1;10;S\n",                                    \
         "Valor inválido para 'Rateio Débito Gerencial'"},                                                   \
        {"CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBDEB;CODIGOHIST\n1;40;100;4\n",                      \
         "não permite incluir linhas"},                                                                      \
    };                                                                                                       \
    for (const Caso& c : recusas) {                                                                          \
      auto r = Rodar("TnMoxDPTabCtbEmpGrid", {}, c.linhas, {"Gravar"});                                      \
      EXPECT_NE(r.Codigo, pl::csConcluido) << c.linhas;                                                      \
      EXPECT_NE(Textos(r).find(c.erro), std::string::npos) << Textos(r);                                     \
      EXPECT_EQ(Contar("TABCTBEMP"), 0) << c.linhas;                                                         \
    }                                                                                                        \
    auto r = Rodar("TnMoxDPTabCtbEmpGrid", {},                                                               \
                   "CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBDEB;RATEIODEBGER;CONTACTBCRED;CODIGOHIST\n"  \
                   "1;10;100;1;;4\n1;30;300;;301;5\n",                                                       \
                   {"Gravar"});                                                                              \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_EQ(Gravado("TABCTBEMP", 10), "100||4");                                                           \
    EXPECT_EQ(Gravado("TABCTBEMP", 30), "300|301|5");                                                        \
    EXPECT_EQ(pl::ExecutarSQL("SELECT RATEIOGERENCIALDEB FROM TABCTBEMP WHERE CODIGOTABCTB = 10")            \
                  ->Fields(0)->AsInteger(), 1);                                                              \
    EXPECT_EQ(Gravado("TABCTBEMP", 20), "");                                                                 \
    /* Cleared (Ctrl+Del) and saved: the stored row goes, the grid row stays. */                             \
    r = Rodar("TnMoxDPTabCtbEmpGrid", {}, "CodigoGrupoTabelaContabil;CODIGOTABCTB;_EXCLUIR\n1;30;1\n",       \
              {"Gravar"});                                                                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_EQ(Gravado("TABCTBEMP", 30), "");                                                                 \
    EXPECT_EQ(Gravado("TABCTBEMP", 10), "100||4");                                                           \
    r = Rodar("TnMoxDPTabCtbEmpGrid", {}, "CodigoGrupoTabelaContabil;CODIGOTABCTB;_EXCLUIR\n1;10;1\n",       \
              {"Gravar"});                                                                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_EQ(Contar("TABCTBEMP"), 0);                                                                       \
  }                                                                                                          \
                                                                                                             \
  /* The group look-up of a cell copies the chosen group; the accounting module's look-ups are not here. */ \
  TEST_F(Fixture, ConfigContabilCellLookUps) {                                                               \
    auto consulta = [&](const char* coluna, const char* codigo, const std::string& linhas) {                 \
      pl::TnPedidoExecucao p;                                                                                \
      p.Tela = "TnMoxDPTabCtbEmpGrid";                                                                       \
      if (!linhas.empty()) p.Grades.push_back({"", Arquivo(linhas)});                                        \
      p.Consultas.push_back({"", coluna, {"1", "10"}, codigo});                                              \
      p.Botoes = {"Gravar"};                                                                                 \
      return pl::ExecutarTela(p);                                                                            \
    };                                                                                                       \
    auto r = consulta("CONTACTBDEB", "5", "");                                                               \
    EXPECT_NE(r.Codigo, pl::csConcluido);                                                                    \
    EXPECT_NE(Textos(r).find("TnCtbDCPlanoEspec.Executar: não disponível ainda"), std::string::npos) << Textos(r); \
    r = consulta("CodigoGrupoTabelaContabil", "3", "");                                                      \
    EXPECT_NE(Textos(r).find("Código 3 não encontrado"), std::string::npos) << Textos(r);                    \
    r = consulta("CodigoGrupoTabelaContabil", "2",                                                           \
                 "CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBDEB;CODIGOHIST\n1;10;100;4\n");             \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_EQ(Contas(), "5/2/10:100 ");                                                                      \
  }                                                                                                          \
                                                                                                             \
  /* Copy of company 5's group-1 settings: the destinations and what each ends with. */                      \
  TEST_F(Fixture, ConfigContabilCopyReplacesOnlyTheDestinations) {                                           \
    struct Caso {                                                                                            \
      const char* destino;                                                                                   \
      const char* grupoDestino;                                                                              \
      const char* resposta;                                                                                  \
      int codigo;                                                                                            \
      const char* mensagem;                                                                                  \
      const char* contas;                                                                                    \
    };                                                                                                       \
    const Caso casos[] = {                                                                                   \
        {"5", "2", "", pl::csConcluido, "5:Processo realizado com sucesso!",                                 \
         "5/1/10:100 5/1/30:300 5/2/10:100 5/2/30:300 6/1/10:66 "},                                          \
        {"5..6", "1", "Sim", pl::csConcluido, "5:Processo realizado com sucesso!",                           \
         "5/1/10:100 5/1/30:300 6/1/10:100 6/1/30:300 "},                                                    \
        {"", "1", "Não", pl::csAbortado, "1:Processamento cancelado pelo usuário.",                          \
         "5/1/10:100 5/1/30:300 6/1/10:66 "},                                                                \
        {"5;9", "1", "", pl::csConcluido, "0:Não foram encontradas empresas de destino. Processo cancelado.", \
         "5/1/10:100 5/1/30:300 6/1/10:66 "},                                                                \
        {"7", "1", "", pl::csConcluido, "5:Processo realizado com sucesso!",                                 \
         "5/1/10:100 5/1/30:300 6/1/10:66 7/1/10:100 7/1/30:300 "},                                          \
    };                                                                                                       \
    for (const Caso& c : casos) {                                                                            \
      Sql("DELETE FROM TABCTBEMP");                                                                          \
      Conta(5, 1, 10, 100);                                                                                  \
      Conta(5, 1, 30, 300);                                                                                  \
      Conta(6, 1, 10, 66);                                                                                   \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                          \
      if (*c.resposta) pl::TnRespostasDialogo::Instancia().Adicionar("Deseja limpar destino", c.resposta);   \
      auto r = Rodar("TnMoxDPTabCtbEmpDupl", {{"pCodigoEmpresa", "5"}, {"pCodigoGrupoTabelaOrigem", "1"},    \
                                              {"pCodigoEmpresaDestino", c.destino},                          \
                                              {"pCodigoGrupoTabelaDestino", c.grupoDestino}});               \
      EXPECT_EQ(r.Codigo, c.codigo) << c.destino << Textos(r);                                               \
      EXPECT_NE(Textos(r).find(c.mensagem), std::string::npos) << c.destino << Textos(r);                    \
      EXPECT_EQ(Contas(), c.contas) << c.destino;                                                            \
      const bool tempo = Textos(r).find("Tempo de processamento: ") != std::string::npos;                    \
      EXPECT_EQ(tempo, r.Codigo == pl::csConcluido && std::string(c.mensagem)[0] != '0') << c.destino;      \
    }                                                                                                        \
    auto r = Rodar("TnMoxDPTabCtbEmpDupl", {{"pCodigoEmpresa", "5"}, {"pCodigoGrupoTabelaOrigem", "1"},      \
                                            {"pCodigoEmpresaDestino", "5"}, {"pCodigoGrupoTabelaDestino", "1"}}); \
    EXPECT_EQ(r.Codigo, pl::csParametro);                                                                    \
    EXPECT_EQ(r.Mensagem, "Não é possível duplicar para a mesma Empresa e o mesmo Grupo da Tabela Contábil!"); \
    Sql("DELETE FROM TABCTBEMP WHERE CODIGOEMPRESA = 7");                                                    \
    r = Rodar("TnMoxDPTabCtbEmpDupl", {{"pCodigoEmpresa", "7"}, {"pCodigoGrupoTabelaOrigem", "1"},           \
                                       {"pCodigoEmpresaDestino", "5"}, {"pCodigoGrupoTabelaDestino", "1"}});  \
    EXPECT_EQ(r.Codigo, pl::csAbortado) << Textos(r);                                                        \
    EXPECT_NE(Textos(r).find("0:Empresa origem não possuí tabelas contábeis cadastrada."), std::string::npos); \
  }                                                                                                          \
                                                                                                             \
  /* A copy failing after the clearing leaves every destination as it was. */                              \
  TEST_F(Fixture, ConfigContabilFailingCopyUndoesTheClearing) {                                              \
    Conta(5, 1, 10, 100);                                                                                    \
    Conta(6, 1, 10, 66);                                                                                     \
    Conta(7, 1, 10, 77);                                                                                     \
    /* One debit account per row: the copy into company 6 breaks after both are cleared. */                 \
    Sql("CREATE UNIQUE INDEX UQ_TABCTBEMP_TESTE ON TABCTBEMP (CONTADEB)");                                   \
    pl::TnRespostasDialogo::Instancia().Adicionar("Deseja limpar destino", "Sim");                           \
    const std::string antes = Contas();                                                                      \
    auto r = Rodar("TnMoxDPTabCtbEmpDupl", {{"pCodigoEmpresa", "5"}, {"pCodigoGrupoTabelaOrigem", "1"},      \
                                            {"pCodigoEmpresaDestino", "6..7"},                               \
                                            {"pCodigoGrupoTabelaDestino", "1"}});                            \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_NE(Textos(r).find("0:Ocorreu o erro "), std::string::npos) << Textos(r);                          \
    EXPECT_EQ(Textos(r).find("Processo realizado com sucesso!"), std::string::npos);                         \
    EXPECT_NE(Textos(r).find("5:Tempo de processamento: "), std::string::npos);                              \
    EXPECT_EQ(Contas(), antes);                                                                              \
  }
// clang-format on

}  // namespace teste
