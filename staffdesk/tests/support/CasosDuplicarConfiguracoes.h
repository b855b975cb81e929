/*
 * Runs configuration screens by name against a seeded database and checks what they report and
 * which rows they leave. The fixture opens the database, loads the plugin and writes the seed
 * before each test; its static helpers then run a screen, flatten its result to text and read the
 * tables back. Each macro expands to one or more TEST_F bodies, so a program derives a fixture
 * that supplies Tipo() and hands its name to the macros it wants. The helpers are not given the
 * connection, so they work only after SetUp has opened it. Dialog answers and external variables
 * live outside the fixture and are emptied between tests.
 */
#pragma once
// Cases of the configuration duplication screens (company configuration,
// organograms, union notice periods) and of the users' date limits, run
// unchanged on Firebird and on PostgreSQL. Company 1 (branches 1 and 2) is
// the fully configured origin, mask "99.99"; company 3 (branch 1) is new,
// with no configuration; company 4 (branch 1) has a configuration with the
// same mask but no GPS table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"

namespace teste {

// Abstract because Tipo() is pure: TEST_F can be instantiated only on a derived fixture that names
// a database. The macros call Sql, Contar, Valor, Textos, Rodar and Duplicar without
// qualification, which resolves because the class generated by TEST_F inherits from the fixture;
// renaming one of these helpers, or making it private, breaks the expansions in the programs
// rather than this header.
class CasosDuplicarConfiguracoes : public ::testing::Test {
 protected:
  // Called from SetUp and not from a constructor, where the virtual call could not yet reach the
  // derived class. It is the one thing a derived fixture has to supply.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: the database is opened first, the plugin loaded next and the seed written
  // last. Many cases compare absolute totals, such as 2 rows in CFGEMPRESAMOX after refused runs
  // or 3 in GPS after a copy inside company 1, so these rows must be the only ones in their
  // tables. A row added to the seed changes such totals, and the cases that count the table have
  // to change with it.
  void SetUp() override {
    // Takes the database kind from the derived fixture. A null result means that this kind is not
    // available in the environment, which the next line turns into a skip instead of a failure.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp, so nothing below it runs and GoogleTest leaves out the test
    // body. TearDown is still called, at which point modulo_ is null and no plugin is loaded.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // Has to come before the first Sql call of the seed: the SQL functions take only the
    // statement, not banco_, and so depend on a database being open already.
    banco_->Abrir();
    // The plugin is looked up beside the test program, not in the working directory, so the tests
    // can be started from elsewhere. No header of a screen is included in this file: the screens
    // are reached only through the names given to Rodar. The handle is kept because TearDown has
    // to unload it.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Emptied here as well as in TearDown, so that a test starts without external variables even
    // when something other than this fixture ran earlier in the same process and left some.
    pl::LimparExternalVars();
    // Parents come before the rows that refer to them: companies, then branches, and TABELAGPS
    // before GPS, CFGESTABMOX and ORGANOGRAMA. Values differ where a case must tell which row was
    // copied: the GPS rows carry PERCPARTESAT 1, 2 and 3, so reading 3 in company 3 proves that
    // the 2025 row was taken, and PORTEEMP 2 proves the same for the 2020 option. Organogram '01'
    // has no GPS table while '01.01' has table 1, so in company 4 the first can be written before
    // the second fails. Branch 1/2 has no CFGESTABMOX row, which makes it a free destination.
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Origem')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Nova')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (4, 'Sem GPS')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Loja')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (3, 1, 'Nova Matriz')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (4, 1, 'Filial Sem GPS')",
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PAGAFERIADO, PRAZOPGTOMENSAL, ORGANOGRAMA) VALUES (1, 1, 5, "
             "'99.99')",
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PAGAFERIADO, ORGANOGRAMA) VALUES (4, 0, '99.99')",
             "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, REGIMESSIMPLES) VALUES (1, DATE "
             "'2015-01-01', 1, 0)",
             "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, REGIMESSIMPLES) VALUES (1, DATE "
             "'2020-01-01', 2, 1)",
             "INSERT INTO TABELAGPS (CODIGOEMPRESA, CODIGOTABGPS, DESCRTABGPS) VALUES (1, 1, 'Comércio')",
             "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, PERCPARTESAT) VALUES (1, 1, DATE "
             "'2023-01-01', 515, 1)",
             "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, PERCPARTESAT) VALUES (1, 1, DATE "
             "'2024-01-01', 515, 2)",
             "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, PERCPARTESAT) VALUES (1, 1, DATE "
             "'2025-01-01', 515, 3)",
             "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS, FICHAREG, CODIGOBANCOFGTS, "
             "EMPRESAFGTS) VALUES (1, 1, 1, 9, 341, 1)",
             "INSERT INTO ESTABSIND (CODIGOEMPRESA, CODIGOESTAB, CODIGOSIND) VALUES (1, 1, 7)",
             "INSERT INTO ESTABSIND (CODIGOEMPRESA, CODIGOESTAB, CODIGOSIND) VALUES (1, 1, 8)",
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA, CENTRAL) "
             "VALUES (1, 1, '01', 'Administração', 1, 0)",
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA, CENTRAL, "
             "CODIGOTABGPS) VALUES (1, 1, '01.01', 'Financeiro', 2, 1, 1)",
             "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 1, 'Sede')",
             "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 2, 'Obra')",
         })
      Sql(s);
  }

  // GoogleTest calls this after a failed or skipped test too, so each step must cope with a SetUp
  // that stopped halfway.
  void TearDown() override {
    // The registered answers sit in a single shared instance that outlives the fixture. Some cases
    // end with an answer still registered, for example "Sim" for the union notice periods, and an
    // ASSERT that fails returns from the body before any later Limpar. Without this call the next
    // test could have its question answered by a leftover.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // Removes what the screens of this test may have set, so that the next test in the process
    // does not inherit it.
    pl::LimparExternalVars();
    // The guard covers the skipped test, where the plugin was not loaded. The database is still
    // alive at this point: banco_ is a member and is destroyed with the fixture object, after
    // TearDown has returned, so the plugin is unloaded before its database goes away.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Used for the seed and also between two runs of a screen within one test, where changing the
  // origin shows whether a second copy follows it. DESCRLOCALCTB, for instance, becomes 'Sede
  // Nova' in company 1 and must appear in company 3 once overwriting is asked for. The statement
  // is sent as it stands, with its values already written into the text by the caller.
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // The argument is what follows FROM, so it may carry a condition: "GPS WHERE CODIGOEMPRESA = 3"
  // counts one company, while a bare table name counts all its rows. The union notice case relies
  // on whole-table totals: 4 rows of union 1 plus 1 of union 3 make 5; copying to unions 1 to 4
  // gives 4 × 4 = 16; emptying unions 2 and 3 leaves 8.
  static int Contar(const std::string& s) {
    // Read without testing for an empty result, because COUNT(*) without grouping returns one row
    // even when nothing matches, and the answer is then 0. An argument with a GROUP BY would lose
    // that guarantee.
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + s)->Fields(0)->AsInteger();
  }
  // The first column of the first row, as text ("" when none or null).
  static std::string Valor(const std::string& s) {
    // Unlike Contar, this takes the whole SELECT. No order is added, so the condition has to
    // narrow the result to one row or use an aggregate. The union notice case sums SEQ * 100 +
    // DIAS over four rows, 133 + 236 + 339 + 442 = 1150, so one value checks the whole table of a
    // union; the row with SEQ 9 and 90 days, had it stayed, would add 990.
    auto q = pl::ExecutarSQL(s);
    // An empty text stands for two situations, no row and a null column. Where a case expects ""
    // from a column, the existence of the row has to come from another check: EMPRESAFGTS is read
    // as "" in company 3 while FICHAREG of the same row is read as "4". Numbers also come back as
    // text, so expected values are written as "5" and not 5.
    return q->IsEmpty() ? "" : q->Fields(0)->AsString();
  }
  // Joins everything a run reports into one text, in a fixed order: the main message, the list of
  // messages, then the nodes of the message tree. The cases can then search for a sentence without
  // knowing which of the three carries it, and the same text is printed when a check fails. A case
  // that cares where a text stands reads r.Mensagem, r.Mensagens or r.Arvore directly.
  static std::string Textos(const pl::TnResultadoExecucao& r) {
    // The line break is added even when the message is empty, and after each later piece as well,
    // so a sentence searched for cannot be found by accident across the end of one piece and the
    // start of the next.
    std::string t = r.Mensagem + "\n";
    // The number paired with a message is kept in front of its text, so a case can check both at
    // once: "4:Processo concluído!" fails if the same words arrive under another number. Changing
    // this format breaks the cases that search for texts beginning with "0:", "4:" or "5:".
    for (const auto& m : r.Mensagens) t += std::to_string(m.first) + ":" + m.second + "\n";
    // Nodes are numbered from 1 up to and including Quantidade(), hence the start at 1 and the <=.
    // The pointer is tested before use, so a number that yields no node adds nothing. Node texts
    // go in without a number in front, which tells them apart from the messages above.
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t;
  }
  // Runs one screen to its end and returns its result, so answers to its questions have to be
  // registered before the call. Only the parameters listed are passed, and leaving one out can be
  // the point of a case: without pCodigoEmpresaDest the organogram screen is expected to ask about
  // all companies. The return code is not checked here, because several cases expect csParametro,
  // csAbortado or csFalha; each caller must look at Codigo itself.
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                       std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    // The list was received by value, so it can be moved into the request without touching
    // anything of the caller. valores is not to be read after this line.
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // Origin and destination are written as company/branch, so "3/1" is company 3, branch 1. tabelas
  // is a list of step numbers separated by semicolons: "6" alone copies the accounting places and
  // "4" alone the branch. Some steps need the result of another: "3;4;5;6" into company 4 reports
  // the GPS table as missing, while "2;3;4;5" goes through because step 2 brings that table first.
  static pl::TnResultadoExecucao Duplicar(const std::string& origem, const std::string& destino,
                                          const std::string& tabelas,
                                          std::vector<std::pair<std::string, std::string>> extras = {}) {
    // Each text is cut at its slash: in "3/1" the slash is at position 1, so substr(0, 1) gives
    // "3" and substr(2) gives "1". The slash is required. Without it find returns npos, npos + 1
    // wraps to 0, and both parts become the whole text, so "3" would mean company 3 and branch 3.
    std::vector<std::pair<std::string, std::string>> v{
        {"pCodigoEmpresaOrigem", origem.substr(0, origem.find('/'))},
        {"pCodigoEstabOrigem", origem.substr(origem.find('/') + 1)},
        {"pCodigoEmpresaDestino", destino.substr(0, destino.find('/'))},
        {"pCodigoEstabDestino", destino.substr(destino.find('/') + 1)},
        {"pTabelas", tabelas}};
    // Extras go after the five fixed parameters and replace none of them: a name already present
    // would be sent twice. The loop variable is a non-const reference so that std::move really
    // moves the strings; extras is this function's own copy, so emptying it does not affect the
    // caller.
    for (auto& e : extras) v.push_back(std::move(e));
    // The cases of the company configuration screen all pass through here, while the other screens
    // take different parameters and are called through Rodar directly.
    return Rodar("TnMoxDPDuplicarConfiguracoesEmpresa", std::move(v));
  }

  // Owns the test database for the length of one test. It is null only before SetUp has filled it
  // or when the kind of database is unavailable and the test is skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // A plain handle that nothing releases by itself, so TearDown must unload it. Null means that no
  // plugin was loaded.
  pl::TnModulo modulo_ = nullptr;
};

// clang-format off
#define CASOS_DUPLICAR_CONFIG_EMPRESA(Fixture)                                                                \
  /* A new company and branch take every table of the origin. */                                            \
  TEST_F(Fixture, DuplicarConfigNewCompanyTakesEveryTable) {                                                 \
    auto r = Duplicar("1/1", "3/1", "0;1;2;3;4;5;6",                                                         \
                      {{"pDataOpcao", "01/03/2026"}, {"pCodigoBanco", "104"}, {"pAgencia", "123"},           \
                       {"pFichaRegistro", "4"}, {"pNomePreposto", "Rita"}, {"pGerarEstabSind", "1"}});       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    const std::string t = Textos(r);                                                                         \
    for (const char* n : {"Configuração Criada", "Empresa", "Porte Empresa e Regime Apuração Super Simples",  \
                          "Tabela GPS (1 registro gerado)", "GPS (1 registro gerado)", "Filial",             \
                          "Sindicato Patronal (2 registros gerados)", "Organograma (2 registros gerados)",   \
                          "Local Contábil (2 registros gerados)"})                                           \
      EXPECT_NE(t.find(n), std::string::npos) << n << "\n" << t;                                             \
    EXPECT_EQ(t.find("inconsistência"), std::string::npos) << t;                                             \
    EXPECT_EQ(Valor("SELECT PRAZOPGTOMENSAL FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = 3"), "5");              \
    /* The latest option, stored at the typed date. */                                                       \
    EXPECT_EQ(Valor("SELECT PORTEEMP FROM CFGEMPRESAMOXOPCAO WHERE CODIGOEMPRESA = 3 AND DATAOPCAO = "       \
                    "DATE '2026-03-01'"), "2");                                                              \
    EXPECT_EQ(Contar("CFGEMPRESAMOXOPCAO WHERE CODIGOEMPRESA = 3"), 1);                                      \
    /* Of three start dates only the latest. */                                                              \
    EXPECT_EQ(Contar("GPS WHERE CODIGOEMPRESA = 3"), 1);                                                     \
    EXPECT_EQ(Valor("SELECT PERCPARTESAT FROM GPS WHERE CODIGOEMPRESA = 3 AND DATAINICIAL = "                \
                    "DATE '2025-01-01'"), "3");                                                              \
    EXPECT_EQ(Valor("SELECT CODIGOBANCOFGTS FROM CFGESTABMOX WHERE CODIGOEMPRESA = 3 AND CODIGOESTAB = 1"),   \
              "104");                                                                                        \
    EXPECT_EQ(Valor("SELECT NOMEPREPOSTO FROM CFGESTABMOX WHERE CODIGOEMPRESA = 3"), "Rita");                \
    EXPECT_EQ(Valor("SELECT FICHAREG FROM CFGESTABMOX WHERE CODIGOEMPRESA = 3"), "4");                       \
    EXPECT_EQ(Valor("SELECT EMPRESAFGTS FROM CFGESTABMOX WHERE CODIGOEMPRESA = 3"), "");                     \
    EXPECT_EQ(Contar("ESTABSIND WHERE CODIGOEMPRESA = 3 AND CODIGOESTAB = 1"), 2);                           \
    EXPECT_EQ(Contar("ORGANOGRAMA WHERE CODIGOEMPRESA = 3 AND CODIGOESTAB = 1"), 2);                         \
    EXPECT_EQ(Contar("LOCALCONTABIL WHERE CODIGOEMPRESA = 3"), 2);                                           \
    /* Again without overwriting: nothing to do. */                                                          \
    r = Duplicar("1/1", "3/1", "0;2;3;4;5;6");                                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_EQ(r.Arvore.ParaTexto().find("Configuração"), std::string::npos) << Textos(r);                    \
    EXPECT_NE(Textos(r).find("Processo executado sem alterações"), std::string::npos) << Textos(r);          \
    /* Overwriting: the updates are counted. */                                                              \
    Sql("UPDATE LOCALCONTABIL SET DESCRLOCALCTB = 'Sede Nova' WHERE CODIGOEMPRESA = 1 AND CODIGOLOCALCTB = 1"); \
    r = Duplicar("1/1", "3/1", "6", {{"pSobscreve", "1"}});                                                  \
    EXPECT_NE(Textos(r).find("Configuração Atualizada"), std::string::npos) << Textos(r);                    \
    EXPECT_NE(Textos(r).find("Local Contábil (2 registros gerados)"), std::string::npos) << Textos(r);       \
    EXPECT_EQ(Valor("SELECT DESCRLOCALCTB FROM LOCALCONTABIL WHERE CODIGOEMPRESA = 3 AND CODIGOLOCALCTB = 1"), \
              "Sede Nova");                                                                                  \
    /* The branch overwritten: the origin's values but the FGTS ones of the screen; unions never updated. */ \
    Sql("UPDATE CFGESTABMOX SET CATEGFGTS = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");                 \
    Sql("UPDATE CFGESTABMOX SET EMPRESAFGTS = 7 WHERE CODIGOEMPRESA = 3");                                   \
    r = Duplicar("1/1", "3/1", "4", {{"pSobscreve", "1"}, {"pCodigoBanco", "237"}, {"pGerarEstabSind", "1"}}); \
    EXPECT_NE(Textos(r).find("Filial"), std::string::npos) << Textos(r);                                     \
    EXPECT_EQ(Textos(r).find("Sindicato Patronal"), std::string::npos) << Textos(r);                         \
    EXPECT_EQ(Valor("SELECT CATEGFGTS FROM CFGESTABMOX WHERE CODIGOEMPRESA = 3"), "3");                      \
    EXPECT_EQ(Valor("SELECT CODIGOBANCOFGTS FROM CFGESTABMOX WHERE CODIGOEMPRESA = 3"), "237");              \
    EXPECT_EQ(Valor("SELECT NOMEPREPOSTO FROM CFGESTABMOX WHERE CODIGOEMPRESA = 3"), "");                    \
    EXPECT_EQ(Valor("SELECT EMPRESAFGTS FROM CFGESTABMOX WHERE CODIGOEMPRESA = 3"), "");                     \
  }                                                                                                          \
                                                                                                             \
  /* Refusals on the items: nothing written. */                                                              \
  TEST_F(Fixture, DuplicarConfigRefusesItsItems) {                                                           \
    struct Caso {                                                                                            \
      const char* origem;                                                                                    \
      const char* destino;                                                                                   \
      const char* mensagem;                                                                                  \
    } casos[] = {                                                                                            \
        {"1/1", "1/1", "Não é possível replicar as informações para a mesma Empresa e Filial"},              \
        {"1/5", "3/1", "Empresa/Filial de Origem não está cadastrada."},                                     \
        {"1/1", "3/2", "Empresa/Filial de Destino não está cadastrada."},                                    \
    };                                                                                                       \
    for (const Caso& c : casos) {                                                                            \
      auto r = Duplicar(c.origem, c.destino, "0;6");                                                         \
      EXPECT_EQ(r.Codigo, pl::csParametro) << c.mensagem;                                                    \
      EXPECT_EQ(r.Mensagem, c.mensagem);                                                                     \
    }                                                                                                        \
    EXPECT_EQ(Contar("CFGEMPRESAMOX"), 2);                                                                   \
    EXPECT_EQ(Contar("LOCALCONTABIL"), 2);                                                                   \
  }                                                                                                          \
                                                                                                             \
  /* A company without the GPS table: each step that needs it fails whole, the others run. */                \
  TEST_F(Fixture, DuplicarConfigStepWithoutGpsTableIsUndone) {                                               \
    auto r = Duplicar("1/1", "4/1", "3;4;5;6");                                                              \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    const std::string t = Textos(r);                                                                         \
    const std::string fk = "Tabela GPS não encontrado na empresa de destino. A Tabela GPS deverá ser duplicada."; \
    for (const char* p : {"GPS, Motivo: ", "Filial, Motivo: ", "Organograma, Motivo: "})                     \
      EXPECT_NE(t.find(p + fk), std::string::npos) << p << "\n" << t;                                        \
    EXPECT_NE(t.find("Configuração com inconsistência, verifique"), std::string::npos);                      \
    /* Organogram "01" (no GPS table) was written before "01.01" failed: undone with it. */                   \
    EXPECT_EQ(Contar("ORGANOGRAMA WHERE CODIGOEMPRESA = 4"), 0);                                             \
    EXPECT_EQ(Contar("GPS WHERE CODIGOEMPRESA = 4"), 0);                                                     \
    EXPECT_EQ(Contar("CFGESTABMOX WHERE CODIGOEMPRESA = 4"), 0);                                             \
    EXPECT_EQ(Contar("LOCALCONTABIL WHERE CODIGOEMPRESA = 4"), 2);                                           \
    EXPECT_NE(t.find("Local Contábil (2 registros gerados)"), std::string::npos) << t;                       \
    /* Once the GPS table is copied first, the same run goes through. */                                     \
    r = Duplicar("1/1", "4/1", "2;3;4;5");                                                                   \
    EXPECT_EQ(Textos(r).find("Motivo"), std::string::npos) << Textos(r);                                     \
    EXPECT_EQ(Contar("ORGANOGRAMA WHERE CODIGOEMPRESA = 4"), 2);                                             \
  }                                                                                                          \
                                                                                                             \
  /* Between two branches of one company: the company tables are ignored. */                                \
  TEST_F(Fixture, DuplicarConfigSameCompanyCopiesOnlyBranchTables) {                                         \
    auto r = Duplicar("1/1", "1/2", "0;1;2;3;4;5;6", {{"pDataOpcao", "01/03/2026"}});                      \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    const std::string t = Textos(r);                                                                         \
    EXPECT_NE(t.find("Empresa de Origem igual a de Destino, configuração ignorada"), std::string::npos) << t; \
    for (const char* n : {"Configurações do Porte Empresa e Regime Apuração Super Simples", "Tabela GPS", "GPS", \
                          "Local Contábil"})                                                                 \
      EXPECT_NE(t.find(n), std::string::npos) << n;                                                          \
    EXPECT_EQ(Contar("CFGESTABMOX WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2"), 1);                         \
    EXPECT_EQ(Contar("ORGANOGRAMA WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2"), 2);                         \
    EXPECT_EQ(Contar("GPS"), 3);                                                                             \
    EXPECT_EQ(Contar("CFGEMPRESAMOXOPCAO"), 2);                                                              \
  }
// clang-format on

// clang-format off
#define CASOS_DUPLICAR_SIND_AVISO(Fixture)                                                                    \
  /* Union 1's four rows replace the tables of the selected unions. */                                      \
  TEST_F(Fixture, DuplicarSindAvisoReplacesTheSelectedUnions) {                                              \
    for (int s = 1; s <= 5; ++s)                                                                             \
      Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (" + std::to_string(s) + ", 'S')");           \
    for (int q = 1; q <= 4; ++q)                                                                             \
      Sql("INSERT INTO SINDAVISO (CODIGOSIND, SEQ, ANOSTRAB, TIPOAVISO, DIAS) VALUES (1, " + std::to_string(q) + \
          ", " + std::to_string(q) + ", 1, " + std::to_string(30 + 3 * q) + ")");                           \
    Sql("INSERT INTO SINDAVISO (CODIGOSIND, SEQ, ANOSTRAB, TIPOAVISO, DIAS) VALUES (3, 9, 1, 2, 90)");         \
    /* Refused at the question: nothing changes. */                                                          \
    pl::TnRespostasDialogo::Instancia().Adicionar("Existem dados no(s) sindicato(s)", "Não");                \
    auto r = Rodar("TnMoxDPDuplicarSindAviso", {{"pCodigoSindOrigem", "1"}, {"pCodigoSindDestino", "2..4"}}); \
    EXPECT_EQ(r.Codigo, pl::csAbortado);                                                                     \
    EXPECT_NE(Textos(r).find("4:Processo foi cancelado pelo usuário."), std::string::npos) << Textos(r);     \
    EXPECT_EQ(Contar("SINDAVISO"), 5);                                                                       \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
    pl::TnRespostasDialogo::Instancia().Adicionar("Existem dados no(s) sindicato(s)", "Sim");                \
    /* The origin inside the selection keeps its rows. */                                                    \
    r = Rodar("TnMoxDPDuplicarSindAviso", {{"pCodigoSindOrigem", "1"}, {"pCodigoSindDestino", "1..4"}});     \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_NE(Textos(r).find("4:Processo concluído com sucesso!"), std::string::npos) << Textos(r);          \
    EXPECT_EQ(Contar("SINDAVISO"), 16);                                                                      \
    EXPECT_EQ(Contar("SINDAVISO WHERE CODIGOSIND = 3 AND SEQ = 9"), 0);                                      \
    for (int s = 1; s <= 4; ++s)                                                                             \
      EXPECT_EQ(Valor("SELECT SUM(SEQ * 100 + DIAS) FROM SINDAVISO WHERE CODIGOSIND = " + std::to_string(s)), \
                "1150") << s;                                                                                \
    EXPECT_EQ(Contar("SINDAVISO WHERE CODIGOSIND = 5"), 0);                                                  \
    /* An origin without rows empties the destinations. */                                                   \
    r = Rodar("TnMoxDPDuplicarSindAviso", {{"pCodigoSindOrigem", "5"}, {"pCodigoSindDestino", "2;3"}});      \
    EXPECT_NE(Textos(r).find("4:Processo concluído com sucesso!"), std::string::npos) << Textos(r);          \
    EXPECT_EQ(Contar("SINDAVISO"), 8);                                                                       \
    r = Rodar("TnMoxDPDuplicarSindAviso", {{"pCodigoSindOrigem", "1"}, {"pCodigoSindDestino", "2;x"}});      \
    EXPECT_EQ(r.Codigo, pl::csParametro);                                                                    \
    EXPECT_EQ(Contar("SINDAVISO"), 8);                                                                       \
  }

// The lambda linha prints six date columns as three start/end pairs, showing the first two
// characters of each date, its day, or "-" for null. Type 2 with 01/05 to 31/05 therefore gives "-
// - 01 31 - - ", and type 0 fills all three pairs. Companies 2 and 3 first get a CFGEMPRESAMOX
// row, since the seed has one only for 1 and 4. The count of QuantidadeLimparDatas rises by 1 for
// the run, not by 3 for its companies. Equal start and end dates are accepted; a start after the
// end fails and leaves the row as it was.
#define CASOS_DEF_LCTO_USU(Fixture)                                                                           \
  /* Each limit type writes its own pair of columns of the selected companies. */                           \
  TEST_F(Fixture, DefLctoUsuWritesOnlyTheTypesColumns) {                                                     \
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')");                              \
    Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (2)");                                             \
    Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (3)");                                             \
    auto linha = [](int e) {                                                                                 \
      auto q = pl::ExecutarSQL("SELECT DATAINICIALCALCMOVUSU, DATAFINALCALCMOVUSU, DATAINICIALPROVUSU, "     \
                               "DATAFINALPROVUSU, DATAINICIALCALCVTRUSU, DATAFINALCALCVTRUSU FROM CFGEMPRESAMOX " \
                               "WHERE CODIGOEMPRESA = " + std::to_string(e));                                \
      std::string t;                                                                                         \
      for (int i = 0; i < 6; ++i) t += (q->Fields(i)->IsNull() ? "-" : q->Fields(i)->AsString().substr(0, 2)) + " "; \
      return t;                                                                                              \
    };                                                                                                       \
    const int antes = pl::ControleUsuario()->QuantidadeLimparDatas();                                        \
    auto r = Rodar("TnMoxDPDefLctoUsu", {{"pCodigoEmpresa", "1..3"}, {"pTipoLimite", "2"},                   \
                                         {"pDataInicial", "01/05/2026"}, {"pDataFinal", "31/05/2026"}});     \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_NE(Textos(r).find("4:Operação concluída!"), std::string::npos);                                   \
    EXPECT_EQ(pl::ControleUsuario()->QuantidadeLimparDatas(), antes + 1);                                    \
    for (int e : {1, 2, 3}) EXPECT_EQ(linha(e), "- - 01 31 - - ") << e;                                     \
    EXPECT_EQ(linha(4), "- - - - - - ");                                                                     \
    r = Rodar("TnMoxDPDefLctoUsu", {{"pCodigoEmpresa", "4"}, {"pTipoLimite", "0"},                          \
                                    {"pDataInicial", "10/06/2026"}, {"pDataFinal", "10/06/2026"}});          \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_EQ(linha(4), "10 10 10 10 10 10 ");                                                               \
    r = Rodar("TnMoxDPDefLctoUsu", {{"pCodigoEmpresa", "4"}, {"pTipoLimite", "4"},                          \
                                    {"pDataInicial", "11/06/2026"}, {"pDataFinal", "10/06/2026"}});          \
    EXPECT_EQ(r.Codigo, pl::csFalha);                                                                        \
    EXPECT_EQ(r.Mensagem, "Datas inválidas");                                                                \
    EXPECT_EQ(linha(4), "10 10 10 10 10 10 ");                                                               \
  }
// clang-format on

// clang-format off
#define CASOS_DUPLICAR_ORGANOGRAMA(Fixture)                                                                   \
  /* Company 5 (mask "9.9.9", three branches) and 6 (mask "999", one branch with its own organogram). */     \
  TEST_F(Fixture, DuplicarOrganogramaFollowsTheMasks) {                                                      \
    for (const char* s : {                                                                                   \
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (5, 'Outra Máscara')",                 \
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (6, 'Sozinha')",                       \
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, ORGANOGRAMA) VALUES (5, '9.9.9')",                   \
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, ORGANOGRAMA) VALUES (6, '999')",                     \
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (5, 1, 'A')",                 \
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (5, 2, 'B')",                 \
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (5, 3, 'C')",                 \
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (6, 1, 'Única')",             \
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (6, 1, "  \
             "'100', 'Velho')",                                                                              \
         })                                                                                                  \
      Sql(s);                                                                                                \
    auto r = Rodar("TnMoxDPDuplicarOrganograma", {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"},           \
                                                  {"pExisteCfg", "1"}, {"pCodigoEmpresaDest", "3..5"}});     \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    std::string t = Textos(r);                                                                               \
    EXPECT_NE(t.find("0:Empresa: 3 - NOVA MATRIZ  Antes de cadastrar os organogramas é necessário configurar a " \
                     "empresa na folha de pagamento!"), std::string::npos) << t;                             \
    EXPECT_NE(t.find("5:Empresa: 4 - FILIAL SEM GPS  Foi duplicada com sucesso!"), std::string::npos) << t;  \
    const std::string mascara = "A máscara do organograma da empresa de destino 5, está diferente da de origem."; \
    EXPECT_EQ(t.find(mascara), t.rfind(mascara)) << t;                                                       \
    EXPECT_NE(t.find(mascara), std::string::npos) << t;                                                      \
    EXPECT_EQ(Contar("ORGANOGRAMA WHERE CODIGOEMPRESA = 5"), 0);                                             \
    EXPECT_EQ(Contar("ORGANOGRAMA WHERE CODIGOEMPRESA = 4 AND CODIGOESTAB = 1"), 2);                         \
    EXPECT_EQ(Valor("SELECT CENTRAL FROM ORGANOGRAMA WHERE CODIGOEMPRESA = 4 AND CLASSIFORGAN = '01'"), "1"); \
    EXPECT_NE(t.find("4:Processo concluído!"), std::string::npos);                                           \
    /* "Ignora" with everything present: nothing written, the branch still reported. */                      \
    Sql("UPDATE ORGANOGRAMA SET DESCRORGAN = 'Diretoria' WHERE CODIGOEMPRESA = 1 AND CLASSIFORGAN = '01'");   \
    r = Rodar("TnMoxDPDuplicarOrganograma", {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"},                \
                                             {"pExisteCfg", "1"}, {"pCodigoEmpresaDest", "4"},               \
                                             {"pCodigoFilialDest", "1"}});                                   \
    EXPECT_NE(Textos(r).find("Empresa: 4 - FILIAL SEM GPS  Foi duplicada com sucesso!"), std::string::npos);  \
    EXPECT_EQ(Valor("SELECT DESCRORGAN FROM ORGANOGRAMA WHERE CODIGOEMPRESA = 4 AND CLASSIFORGAN = '01'"),    \
              "Administração");                                                                              \
    /* "Substitui": the classification takes the origin's values. */                                         \
    r = Rodar("TnMoxDPDuplicarOrganograma", {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"},                \
                                             {"pExisteCfg", "2"}, {"pCodigoEmpresaDest", "4"},               \
                                             {"pCodigoFilialDest", "1"}});                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_EQ(Valor("SELECT DESCRORGAN FROM ORGANOGRAMA WHERE CODIGOEMPRESA = 4 AND CLASSIFORGAN = '01'"),    \
              "Diretoria");                                                                                  \
    EXPECT_EQ(Contar("ORGANOGRAMA WHERE CODIGOEMPRESA = 4"), 2);                                             \
    /* A single destination with another mask, answered "Sim": its organograms go, its mask becomes the origin's. */ \
    pl::TnRespostasDialogo::Instancia().Adicionar("Confirma esta operação", "Sim");                          \
    r = Rodar("TnMoxDPDuplicarOrganograma", {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"},                \
                                             {"pExisteCfg", "1"}, {"pCodigoEmpresaDest", "6"},               \
                                             {"pCodigoFilialDest", "1"}});                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_NE(Textos(r).find("5:Organogramas da empresa de destino removido e máscara do organograma atualizada " \
                             "com sucesso."), std::string::npos) << Textos(r);                               \
    EXPECT_EQ(Valor("SELECT ORGANOGRAMA FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = 6"), "99.99");              \
    EXPECT_EQ(Contar("ORGANOGRAMA WHERE CODIGOEMPRESA = 6"), 2);                                             \
    EXPECT_EQ(Contar("ORGANOGRAMA WHERE CODIGOEMPRESA = 6 AND CLASSIFORGAN = '100'"), 0);                    \
    /* Every company, answered "Não": only the cancellation. */                                             \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
    pl::TnRespostasDialogo::Instancia().Adicionar("duplicar os organogramas de todas as empresas", "Não");    \
    const int antes = Contar("ORGANOGRAMA");                                                                 \
    r = Rodar("TnMoxDPDuplicarOrganograma", {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}, {"pExisteCfg", "1"}}); \
    ASSERT_EQ(r.Mensagens.size(), 2u) << Textos(r);                                                          \
    EXPECT_EQ(r.Mensagens[1].second, "Processo cancelado pelo usuário!");                                    \
    EXPECT_EQ(Contar("ORGANOGRAMA"), antes);                                                                 \
  }
// clang-format on

}  // namespace teste
