/*
 * Seeds a small payroll database, runs the integration screen on it and compares what the run
 * leaves behind: data and layout files, stored events, the result tree and the dialogues shown. An
 * engine's own fixture derives from CasosIntegrarImportCalculo to name its database, then expands
 * CASOS_INTEGRAR_IMPORT_CALCULO with its name to get the tests. In a test, SetUp prepares tables
 * and output folder, the body calls Integrar and reads back through Arquivos, Linhas, Valor and
 * dialogos_, and TearDown puts the settings back. TMPDIR, the output configuration, the dialogue
 * answers and the cloud flag belong to the whole process, so two of these tests cannot overlap
 * inside one process.
 */
#pragma once
// Cases of the integration of imported calculation, vacation and termination
// events, run unchanged on Firebird and on PostgreSQL: company 1 with the
// periods of May (1) and June (2) 2025, events of the four reference kinds
// related to outside codes, two identical calculation rows, a vacation
// receipt starting in June and a termination of June.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Saidas.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"

namespace teste {

// Abstract until a derived fixture supplies Tipo. GoogleTest builds a new fixture object for each
// test, so dialogos_ starts empty and SetUp seeds again each time; what a case must not inherit
// from the previous one is the process-wide state that TearDown handles. Members are protected
// because the TEST_F classes derive from the fixture and use them directly.
class CasosIntegrarImportCalculo : public ::testing::Test {
 protected:
  // The engine the derived fixture runs on. It is called from SetUp, not from a constructor,
  // because a call during construction of this base would not reach the derived override. Its
  // numeric value also goes into the folder name, so two fixtures must return different values to
  // keep their folders apart.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order counts: the database is opened before the inserts, and each process-wide setting is
  // saved before it is overwritten. The folder path is taken from the temporary directory before
  // TMPDIR is pointed at that same folder.
  void SetUp() override {
    // A null result means that this engine cannot be tested in the present environment, and not
    // that the test failed.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp here, so the test body does not run but TearDown still does.
    // Everything set further down then keeps its default, which is why TearDown tests pasta_ and
    // modulo_ before using them.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // The SQL helpers used below and in the cases are given no connection, only the statement, so
    // the database has to be open before the first of them runs.
    banco_->Abrir();
    // STAFFDESK_PLUGIN must be defined by the build as the plugin's file name. Integrar asks for
    // the screen by its class name in a string, so the plugin has to be loaded before the first
    // call.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // The expected files and counts depend on these rows, so adding one can change several cases.
    // The import rows are inserted without a column list and follow the table's column order. Of
    // the six calculation rows five are in June; the H10 pair gives reference 8.30 + 8.30 = 16.6
    // and value 100 + 100 = 200, leaving four lines. REFEREVENTO of the event chooses the line's
    // mark: 1 gives " H", 2 and 3 give " V", 0 gives none. The termination row has no date of its
    // own; DATARESC in RESCISAO places it in June.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa 1')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
             "VALUES (1, 1, 1, DATE '2025-05-01')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
             "VALUES (1, 2, 1, DATE '2025-06-01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (10, 'Horas extras', 1)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (20, 'Comissão', 2)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (30, 'Prêmio', 3)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (40, 'Desconto', 0)",
             "INSERT INTO EVENTORELAC (CODIGOEVENTOOUTRO, CODIGOEVENTO) VALUES ('H10', 10)",
             "INSERT INTO EVENTORELAC (CODIGOEVENTOOUTRO, CODIGOEVENTO) VALUES ('V20', 20)",
             "INSERT INTO EVENTORELAC (CODIGOEVENTOOUTRO, CODIGOEVENTO) VALUES ('V30', 30)",
             "INSERT INTO EVENTORELAC (CODIGOEVENTOOUTRO, CODIGOEVENTO) VALUES ('X40', 40)",
             // two identical rows, added together
             "INSERT INTO CALCULOEVENTOIMPORTACAO VALUES (1, 2, 5, 'H10', 0, 8.30, 100, 1, NULL, 1)",
             "INSERT INTO CALCULOEVENTOIMPORTACAO VALUES (1, 2, 5, 'H10', 0, 8.30, 100, 1, NULL, 1)",
             "INSERT INTO CALCULOEVENTOIMPORTACAO VALUES (1, 2, 5, 'V20', 0, 10, 1234.5, 1, NULL, 1)",
             "INSERT INTO CALCULOEVENTOIMPORTACAO VALUES (1, 2, 6, 'V30', 0, 3, 50, 1, NULL, 1)",
             "INSERT INTO CALCULOEVENTOIMPORTACAO VALUES (1, 2, 6, 'X40', 0, 1, 10, 1, NULL, 1)",
             // a period of May, outside the June range
             "INSERT INTO CALCULOEVENTOIMPORTACAO VALUES (1, 1, 5, 'H10', 0, 2, 20, 1, NULL, 1)",
             "INSERT INTO FERIASEVENTOIMPORTACAO VALUES (1, 5, DATE '2024-03-01', DATE '2025-06-10', 1, 'V20', 0, "
             "30, 3000, 1)",
             "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC) "
             "VALUES (1, 6, 0, DATE '2025-06-20')",
             "INSERT INTO RESCISAOEVENTOIMPORTACAO VALUES (1, 6, 0, 'V30', 0, 1, 300, 1)",
         })
      pl::ExecutarSQLDireto(sql);
    // The test name keeps the cases apart and the engine number keeps apart the same case expanded
    // for two fixtures, since both have the same test name. The path is held in pasta_ because
    // TearDown and Arquivos need it after TMPDIR has changed.
    pasta_ = std::filesystem::temp_directory_path() /
             ("integrarimport-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              std::to_string(static_cast<int>(Tipo())));
    // Files left by an interrupted run would be counted by Arquivos and break the exact sizes the
    // cases expect. Removing a folder that does not exist is no error, so a first run passes here
    // too.
    std::filesystem::remove_all(pasta_);
    // Only the outer folder is made here. The "saida" folder inside it is not, and Arquivos allows
    // for its absence.
    std::filesystem::create_directories(pasta_);
    // The pointer refers to the environment itself and may no longer hold the old text once setenv
    // has run, so the value is copied into a string before that.
    const char* tmp = std::getenv("TMPDIR");
    tmpAnterior_ = tmp ? tmp : "";
    // An unset TMPDIR and one set to an empty text both leave tmpAnterior_ empty. This flag tells
    // them apart, so that TearDown can choose between setting the variable and removing it.
    tinhaTmp_ = tmp != nullptr;
    ::setenv("TMPDIR", pasta_.c_str(), 1);
    // The run's files go to its output folder, not the temporary folder.
    saidaAnterior_ = pl::ConfigSaida();
    // Output goes one level below the folder that TMPDIR names. A file written to the temporary
    // folder by mistake therefore lands in pasta_ itself, where Arquivos can tell it from a proper
    // one in "saida".
    pl::ConfigSaida().Pasta = (pasta_ / "saida").string();
    // Dialogues are recorded even when an answer has been prepared for them, so a case can check
    // both the wording and the number of questions. The callback keeps a pointer to this fixture,
    // and the object that holds it outlives the fixture.
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { dialogos_.push_back(r.Texto); });
  }

  // Runs after a failed or skipped test as well, so it cannot rely on the body having reached its
  // end or on SetUp having finished.
  void TearDown() override {
    // The callback must go before the fixture is destroyed; a dialogue in a later test would
    // otherwise write to the dialogos_ of an object that no longer exists.
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    // Drops answers prepared by Adicionar, so that one left unused does not reply to a question in
    // the next test.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The case of the unrelated code turns cloud mode on halfway through. Resetting it here keeps
    // later tests in desktop mode even if that case ends early through an exception.
    pl::SetEhCloud(false);
    pl::ConfigSaida() = saidaAnterior_;
    // temp_directory_path reads TMPDIR on POSIX systems and fails when the directory it names does
    // not exist. If the variable still named pasta_, which is removed just below, the next SetUp
    // could not build its own path.
    if (tinhaTmp_) ::setenv("TMPDIR", tmpAnterior_.c_str(), 1);
    else ::unsetenv("TMPDIR");
    // The path is empty when SetUp skipped before choosing a folder, and then there is nothing to
    // remove. The cases read the files' contents while they run, so nothing needs the folder any
    // more.
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    // Unloading comes last, when the run results held as locals of the test body are already
    // destroyed and no screen is running. The handle is null if SetUp ended before the plugin was
    // loaded.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Runs the screen once. In tipos "1" is calculation, "2" vacation and "3" termination, joined by
  // semicolons. The value of converter decides what happens to the reference of the " H" lines:
  // for 16.6, "1" stores 16.6 unchanged; "Hora Centesimal" reads hundredths of an hour and stores
  // 16.6 x 60 = 996 minutes; "Hora Normal" reads hours and minutes, 16 x 60 + 60 = 1020. Events 20
  // and 40 keep their 10 and 1 under all three.
  pl::TnResultadoExecucao Integrar(const std::string& tipos, const std::string& converter = "1",
                                   std::vector<std::pair<std::string, std::string>> extra = {}) {
    // The starting values are enough for a run that is accepted: company 1 and June alone, which
    // leaves out the May row of contract 5. With tipos "1" they store events 10 and 20 for
    // contract 5 and events 30 and 40 for contract 6. That is two results, period 2 with each
    // contract, and so ResultadosDesatualizados names "2/5" and "2/6" once each and not once per
    // event.
    std::vector<std::pair<std::string, std::string>> v = {{"pEmpresas", "1"},
                                                          {"pDataInicial", "06/2025"},
                                                          {"pDataFinal", "06/2025"},
                                                          {"pCodigoTipoCalculo", tipos},
                                                          {"pConverterReferencia", converter}};
    // Entries of extra win over the starting values. {"pDataInicial", "07/2025"} puts the start
    // after the unchanged end 06/2025, so nothing is read; "05/2025" widens the range to May and
    // June together. With "pFuncionarios" at 6 that range still stores two rows, because the May
    // row belongs to contract 5.
    for (auto& e : extra) {
      // The search is repeated for each entry, since push_back may move the elements and make an
      // earlier iterator invalid. It also means that a name given twice in extra ends with its
      // last value.
      auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == e.first; });
      // Replacing in place keeps each name once in the list. An empty text is a replacement too
      // and does not remove the parameter: {"pEmpresas", ""} reaches the screen as an empty item
      // and gives csParametro, unless a processing group is given in its place, as with
      // "pCodigoGrupoProc" at 9.
      if (it != v.end()) it->second = e.second;
      else v.push_back(e);
    }
    // csConcluido means only that the run came to its end. A reversed range, a "Não" to the
    // question about unrelated codes and a second run whose rows are all refused give it as well,
    // so the cases also look at the tables, the files or the tree. Missing panel items give
    // csParametro instead.
    return pl::ExecutarTela({"TnMoxDPIntegrarImportCalculo", v});
  }

  // The files of the output folder with the extension, by name (the date
  // and time of their writing); none may be left in the temporary folder.
  std::vector<std::string> Arquivos(const std::string& extensao) const {
    // The list covers the whole test so far and not just the last run. A case that runs the screen
    // several times and expects one file has to delete the earlier ones first, as the conversion
    // case does with ".nli" before each pass.
    std::vector<std::string> r;
    // The iteration does not go down into "saida", whose own name has no extension and so matches
    // none that is asked for. The check is not fatal: a stray file fails the test, but the list is
    // still built and returned.
    for (const auto& e : std::filesystem::directory_iterator(pasta_))
      EXPECT_NE(e.path().extension(), extensao) << e.path();
    // With an error code the iterator of a missing folder is simply the end iterator, where the
    // other constructor would throw. A run that writes nothing, such as one stopped by an
    // unrelated code, may leave no "saida" at all, and the result is then an empty list.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(pasta_ / "saida", ec))
      if (e.path().extension() == extensao) r.push_back(e.path().string());
    // Directory order is unspecified. As the names carry the time of writing, sorting by name puts
    // the files in the order they were written, and the case with three kinds depends on it:
    // dados[0] is calculation, dados[1] vacation and dados[2] termination.
    std::sort(r.begin(), r.end());
    return r;
  }

  // Takes the first column of the first row, so the statement must return a row. The cases pass
  // COUNT(*), which gives one even when nothing matches: 0, not an empty result.
  static int Linhas(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }
  // Reads one value from the first row, so the condition must match exactly one. CODIGOEVENTO = 10
  // is enough after a June run; with May included there would be a second row for that event.
  // After the repeated run it gives 50 for event 30 although the import row was changed to 1,
  // which shows that the stored row was left alone.
  static double Valor(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsFloat(); }

  // Null until SetUp has obtained a database. Being a member, it is destroyed after TearDown, so
  // the database object still exists while the plugin is unloaded.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // Stays empty when SetUp skips; TearDown takes that as the sign that no folder was made.
  std::filesystem::path pasta_;
  // A copy of the whole configuration and not only of Pasta, so that other settings changed during
  // a test are put back with it.
  pl::TnConfigSaida saidaAnterior_;
  std::string tmpAnterior_;
  bool tinhaTmp_ = false;
  // Texts of the dialogues in the order shown, added up over all runs of one test. A case that
  // checks for silence after an earlier question has to clear it first.
  std::vector<std::string> dialogos_;
};

// Expand it at namespace scope with a concrete fixture derived from the class above, where
// ResultadosDesatualizados and TnResultadoDesatualizado can be found unqualified. Comments inside
// must use the block form: the backslash joins the lines first, so a line comment would swallow
// the rest of the macro. Failures report the line of the expansion, which makes streamed texts
// such as c.converter the way to tell passes apart. Line numbers expected in the tree count the
// caption line: "Linha: 4" is the V30 row, the third of the data, and "Linha: 5" is X40.
#define CASOS_INTEGRAR_IMPORT_CALCULO(Fixture)                                                               \
  TEST_F(Fixture, CalculationRowsBecomeOneLineEachWithIdenticalRowsAdded) {                                 \
    pl::TnResultadoExecucao r = Integrar("1");                                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto dados = Arquivos(".txt");                                                                     \
    ASSERT_EQ(dados.size(), 1u);                                                                             \
    ASSERT_EQ(Arquivos(".nli").size(), 1u);                                                                  \
    EXPECT_EQ(pl::LerArquivo(dados[0]),                                                                      \
              "CODIGOEMPRESA|CODIGOPERCALCULO|CODIGOFUNCCONTR|CODIGOEVENTOOUTRO|BASEEVENTO|REFEREVENTO|"     \
              "VALOREVENTO|CODIGOUSUARIO|DATAHORALCTO|ORIGEMDADO\r\n"                                        \
              " H|1|2|5|10|0|16,6|200|1||1\r\n"                                                              \
              " V|1|2|5|20|0|10|1234,5|1||1\r\n"                                                             \
              " V|1|2|6|30|0|3|50|1||1\r\n"                                                                  \
              "|1|2|6|40|0|1|10|1||1\r\n");                                                                  \
    EXPECT_TRUE(dialogos_.empty());                                                                          \
    /* every line stored, the " H", " V" and unmarked alike */                                               \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 2"), 4);                   \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 1"), 0);                   \
    EXPECT_DOUBLE_EQ(Valor("SELECT REFEREVENTO FROM CALCULOEVENTO WHERE CODIGOEVENTO = 10"), 16.6);          \
    EXPECT_DOUBLE_EQ(Valor("SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEVENTO = 10"), 200);           \
    EXPECT_DOUBLE_EQ(Valor("SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEVENTO = 20"), 1234.5);        \
    /* the origin, the user and the time are not taken from the file */                                      \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOUSUARIO IS NOT NULL"), 0);              \
    const std::string arvore = r.Arvore.ParaTexto();                                                         \
    EXPECT_NE(arvore.find("1-Registro importado - Incluído"), std::string::npos) << arvore;                  \
    EXPECT_NE(arvore.find("4-Registro importado - Linha: 5"), std::string::npos) << arvore;                  \
    EXPECT_NE(arvore.find("Eventos importados lidos: 4 de cálculo, 0 de férias, 0 de rescisão"),             \
              std::string::npos) << arvore;                                                                  \
    EXPECT_NE(arvore.find("Arquivo gravado: " + dados[0]), std::string::npos) << arvore;                     \
    /* the import tables are left as they were */                                                            \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTOIMPORTACAO"), 6);                                    \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ReferenceConversionAppliesToTheHourLinesOnly) {                                            \
    struct Caso {                                                                                            \
      const char* converter;                                                                                 \
      const char* tipo;                                                                                      \
      double horas;                                                                                          \
    } casos[] = {                                                                                            \
        {"1", "FieldName = 'REFEREVENTO'\r\nPosicaoInicio = 53\r\nTamanho = 18\r\nPrecisao = 2\r\n"          \
              "Coluna = 7\r\nTipo = itCampo\r\nend",                                                         \
         16.6},                                                                                              \
        {"Hora Centesimal", "Tipo = itEventoPreDefinido\r\nValorFixo = 'HoraParaMinuto;2'\r\nend", 996},      \
        {"Hora Normal", "Tipo = itEventoPreDefinido\r\nValorFixo = 'HoraParaMinuto;1'\r\nend", 1020},        \
    };                                                                                                       \
    for (const Caso& c : casos) {                                                                            \
      pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO");                                                    \
      for (const auto& a : Arquivos(".nli")) std::filesystem::remove(a);                                     \
      pl::TnResultadoExecucao r = Integrar("1", c.converter);                                                \
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                    \
      const auto layouts = Arquivos(".nli");                                                                 \
      ASSERT_EQ(layouts.size(), 1u);                                                                         \
      const std::string layout = pl::LerArquivo(layouts[0]);                                                 \
      EXPECT_EQ(layout.rfind("object TnItemImportacao\r\nDelimitador = #0\r\n"                               \
                             "DMClassName = 'TnMoxDMCalculoEvento'\r\n",                                     \
                             0),                                                                             \
                0u)                                                                                          \
          << layout;                                                                                         \
      EXPECT_NE(layout.find(c.tipo), std::string::npos) << c.converter << "\n" << layout;                    \
      EXPECT_EQ(layout.substr(layout.size() - 8), "end\r\nend") << c.converter;                              \
      EXPECT_DOUBLE_EQ(Valor("SELECT REFEREVENTO FROM CALCULOEVENTO WHERE CODIGOEVENTO = 10"), c.horas)      \
          << c.converter;                                                                                    \
      /* " V" and unmarked lines keep their reference */                                                     \
      EXPECT_DOUBLE_EQ(Valor("SELECT REFEREVENTO FROM CALCULOEVENTO WHERE CODIGOEVENTO = 20"), 10)           \
          << c.converter;                                                                                    \
      EXPECT_DOUBLE_EQ(Valor("SELECT REFEREVENTO FROM CALCULOEVENTO WHERE CODIGOEVENTO = 40"), 1)            \
          << c.converter;                                                                                    \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, EachTickedKindGetsItsOwnFilesCalculationFirst) {                                           \
    pl::TnResultadoExecucao r = Integrar("1;2;3", "1");                                                      \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto dados = Arquivos(".txt");                                                                     \
    ASSERT_EQ(dados.size(), 3u);                                                                             \
    ASSERT_EQ(Arquivos(".nli").size(), 3u);                                                                  \
    const char* cabecalhos[] = {                                                                             \
        "CODIGOEMPRESA|CODIGOPERCALCULO|", "CODIGOEMPRESA|CODIGOFUNCCONTR|DATAINICIAL|",                     \
        "CODIGOEMPRESA|COMPLEMENTAR|CODIGOFUNCCONTR|"};                                                      \
    for (int i = 0; i < 3; ++i) {                                                                            \
      const std::string t = pl::LerArquivo(dados[static_cast<std::size_t>(i)]);                              \
      EXPECT_EQ(t.rfind(cabecalhos[i], 0), 0u) << t;                                                         \
      EXPECT_EQ(t.find("CODIGOEMPRESA", 1), std::string::npos) << t; /* one caption line */                  \
    }                                                                                                        \
    EXPECT_EQ(pl::LerArquivo(dados[1]).substr(pl::LerArquivo(dados[1]).find("\r\n") + 2),                    \
              " V|1|5|01/03/2024|10/06/2025|1|20|0|30|3000|1\r\n");                                          \
    EXPECT_EQ(pl::LerArquivo(dados[2]).substr(pl::LerArquivo(dados[2]).find("\r\n") + 2),                    \
              " V|1|0|6|30|0|1|300|1\r\n");                                                                  \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FERIASEVENTO WHERE SEQRECIBOFERIAS = 1 AND CODIGOEVENTO = 20 "    \
                     "AND DATAINICIALFERIAS = DATE '2025-06-10'"),                                           \
              1);                                                                                            \
    EXPECT_DOUBLE_EQ(Valor("SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 6 AND "           \
                           "COMPLEMENTAR = 0 AND CODIGOEVENTO = 30"),                                        \
                     300);                                                                                   \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, UnrelatedCodeInAnyKindStopsEveryKind) {                                                    \
    for (int seq : {2, 3, 4})                                                                                \
      pl::ExecutarSQLDireto("INSERT INTO FERIASEVENTOIMPORTACAO VALUES (1, 5, DATE '2024-03-01', "           \
                            "DATE '2025-06-10', " +                                                          \
                            std::to_string(seq) + ", 'ZZ9', 0, 1, 1, 1)");                                   \
    pl::TnRespostasDialogo::Instancia().Adicionar("não possuem relacionamento", "Não");                      \
    pl::TnResultadoExecucao r = Integrar("1;2");                                                             \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    ASSERT_EQ(dialogos_.size(), 1u);                                                                         \
    EXPECT_EQ(dialogos_[0],                                                                                  \
              "Os códigos de eventos abaixo não possuem relacionamento com o cadastro de eventos do "        \
              "Tovaris: ZZ9, ZZ9, ZZ9. Não é possível realizar a importação de registros cujos eventos não " \
              "estejam relacionados. Deseja relacionar os eventos agora?");                                  \
    EXPECT_TRUE(Arquivos(".txt").empty());                                                                   \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO"), 0);                                              \
    EXPECT_TRUE(r.Arvore.IsEmpty()) << r.Arvore.ParaTexto();                                                 \
    /* "Sim" in the cloud ends as "Não"; on the desktop the registration is not there yet */                 \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
    pl::TnRespostasDialogo::Instancia().Adicionar("não possuem relacionamento", "Sim");                      \
    pl::SetEhCloud(true);                                                                                    \
    r = Integrar("1;2");                                                                                     \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    pl::SetEhCloud(false);                                                                                   \
    r = Integrar("1;2");                                                                                     \
    /* with the registration present it is opened and nothing is imported; without it, the seam */          \
    if (pl::ClasseRegistrada("TnMoxDMEventoRelac")) {                                                        \
      EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                    \
    } else {                                                                                                 \
      EXPECT_EQ(r.Codigo, pl::csFalha);                                                                      \
      EXPECT_NE(r.Mensagem.find("TnMoxDMEventoRelac.Abrir: não disponível ainda"), std::string::npos)        \
          << r.Mensagem;                                                                                     \
    }                                                                                                        \
    EXPECT_TRUE(Arquivos(".txt").empty());                                                                   \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO") + Linhas("SELECT COUNT(*) FROM FERIASEVENTO"),    \
              0);                                                                                            \
    /* an event selection leaves the unrelated rows out: no question */                                      \
    dialogos_.clear();                                                                                       \
    r = Integrar("1;2", "1", {{"pEvento", "10;20"}});                                                        \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_TRUE(dialogos_.empty());                                                                          \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO"), 2);                                              \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FERIASEVENTO"), 1);                                               \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, SelectionsAndRangeRestrictTheRows) {                                                       \
    /* initial after final: nothing read, no file; the run says so */                                        \
    pl::TnResultadoExecucao r = Integrar("1;2;3", "1", {{"pDataInicial", "07/2025"}});                       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_TRUE(Arquivos(".txt").empty());                                                                   \
    EXPECT_NE(r.Arvore.ParaTexto().find("nada foi integrado"), std::string::npos) << r.Arvore.ParaTexto();   \
    /* the May period alone, one contract */                                                                 \
    r = Integrar("1", "1", {{"pDataInicial", "05/2025"}, {"pFuncionarios", "6"}});                           \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO"), 2);                                              \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR <> 6"), 0);                   \
    /* a processing group without companies selects nothing */                                               \
    pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO");                                                      \
    r = Integrar("1", "1", {{"pEmpresas", ""}, {"pCodigoGrupoProc", "9"}});                                  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO"), 0);                                              \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, LinesRefusedByTheImportAreReportedWithTheirLine) {                                         \
    ASSERT_EQ(Integrar("1").Codigo, pl::csConcluido);                                                        \
    /* a second run finds the rows stored: refused, nothing changed */                                       \
    pl::ExecutarSQLDireto("UPDATE CALCULOEVENTOIMPORTACAO SET VALOREVENTO = 1 WHERE CODIGOEVENTOOUTRO = 'V30'"); \
    pl::TnResultadoExecucao r = Integrar("1");                                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const std::string arvore = r.Arvore.ParaTexto();                                                         \
    EXPECT_NE(arvore.find("3-Registro não importado - Registro já existe e a alteração de dados não é "      \
                          "permitida."),                                                                     \
              std::string::npos)                                                                             \
        << arvore;                                                                                           \
    EXPECT_NE(arvore.find("3-Registro não importado - Linha: 4"), std::string::npos) << arvore;              \
    EXPECT_DOUBLE_EQ(Valor("SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEVENTO = 30"), 50);            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PanelRefusesMissingItems) {                                                                \
    struct Caso {                                                                                            \
      std::vector<std::pair<std::string, std::string>> extra;                                               \
    } casos[] = {{{{"pCodigoTipoCalculo", ""}}}, {{{"pEmpresas", ""}}}, {{{"pConverterReferencia", ""}}}};   \
    for (const Caso& c : casos) {                                                                            \
      pl::TnResultadoExecucao r = Integrar("1", "1", c.extra);                                               \
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                    \
    }                                                                                                        \
    EXPECT_TRUE(Arquivos(".txt").empty());                                                                   \
  }                                                                                                          \
                                                                                                             \
  /* Results the integration writes with no record of what they read are */                                 \
  /* unknown, and so named until calculated: June's of contracts 5 and 6. */                                 \
  TEST_F(Fixture, IntegratedCalculationRowsAreNamedUntilCalculated) {                                        \
    EXPECT_TRUE(ResultadosDesatualizados(1).empty());                                                        \
    ASSERT_EQ(Integrar("1").Codigo, pl::csConcluido);                                                        \
    std::vector<std::string> nomeados;                                                                       \
    for (const TnResultadoDesatualizado& d : ResultadosDesatualizados(1))                                    \
      for (const std::string& m : d.Motivos)                                                                 \
        nomeados.push_back(std::to_string(d.Resultado.Periodo) + "/" + std::to_string(d.Resultado.Contrato) + \
                           ": " + m);                                                                        \
    const std::string motivo =                                                                               \
        ": foi gravado sem o registro do que leu (por uma tela que não o grava): o que ele leu não se sabe";   \
    EXPECT_EQ(nomeados, (std::vector<std::string>{"2/5" + motivo, "2/6" + motivo}));                         \
  }

}  // namespace teste
