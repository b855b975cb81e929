/*
 * Holds a fixture that prepares a seeded database and a macro that stamps the same set of tests
 * onto any concrete fixture derived from it. A typical case hands Lancar the text of a grid, which
 * becomes a CSV file and then a run of the screen with the save button pressed. The case then
 * reads the outcome back from three places: the salary table through Salarios, the result tree
 * through TemLinha and the recorded dialogs through Perguntou. Dialog answers, output settings,
 * external variables and the cloud flag are shared by the whole process, so SetUp and TearDown
 * must keep one case's values out of the next.
 */
#pragma once
// Cases of the salary history entry, run unchanged on Firebird and on
// PostgreSQL: the screen is run as `folha run` runs it, its grid edited from
// a file and its save action pressed. One company with five contracts: 1 an
// ordinary monthly salary, 2 without any salary row, 3 with a row after the
// entry date, 4 a teacher with class-type salaries, 5 already with a row at
// the entry date.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/ParamItem.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"

namespace teste {

// Abstract base: a concrete fixture supplies Tipo and is then passed to CASOS_LANC_SALARIO, which
// gives it the tests. GoogleTest builds a fresh object for each test, so the members start from
// their initial values every time. The process-wide platform settings do not, which is why they
// are handled explicitly in SetUp and TearDown.
class CasosLancSalario : public ::testing::Test {
 protected:
  // Chooses the database that SetUp asks for. It has to be called from SetUp and not from a
  // constructor: while the base is being constructed the derived override is not yet in effect,
  // and the call would reach this pure virtual.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: the database comes first because everything after it depends on one being
  // available, the output settings are copied before they are changed, and the rows go in last
  // through the opened database. No screen is created here; each case starts its own runs, so a
  // case can still change the data or the flags beforehand, as the failing insert case does by
  // adding a table constraint.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null database skips the case instead of failing it, so a machine without that server can
    // still run the rest. GTEST_SKIP returns from SetUp at once and the test body is not run, but
    // TearDown still is, so it must cope with a module that was never loaded.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The cases reach the screen by its name as a string and through the platform's base screen
    // type, so none of the module's own headers is included here. The handle is kept because
    // TearDown needs it to unload the module.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Cleared before the two values are set, so that a variable left by something that ran earlier
    // in the same process cannot influence this case.
    pl::LimparExternalVars();
    // The company must stay the same in three places: these variables, the CODIGOEMPRESA of the
    // seeded rows and the condition in Salarios. If only one is changed, the cases look for rows
    // under a company the screen did not work on.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    // The seed is shared by all tests of one pass, so the test's name is what separates the
    // folders of one fixture's cases. With seed 0, the parameter listing case gets
    // "lancsal-0-ParamsListsTheHiddenColumns". The full disk case relies on this separation: it
    // compares the folder's whole listing with the single name grade.csv, so any stray file there
    // would make it fail.
    dir_ = std::filesystem::temp_directory_path() / ("lancsal-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An existing folder is accepted without error, while a real failure throws and fails the case
    // here, before any run tries to write into it.
    std::filesystem::create_directories(dir_);
    // The grid written after each run goes to the case's folder.
    saida_ = pl::ConfigSaida();
    // Grid files written by Lancar and the output of the run therefore share one folder, and
    // removing it clears both. The copy in saida_ must be taken before this assignment, otherwise
    // TearDown would put the temporary folder back as the setting.
    pl::ConfigSaida().Pasta = dir_.string();
    auto& r = pl::TnRespostasDialogo::Instancia();
    // The answers live in one shared instance, so any scripted by an earlier case are dropped
    // before this one adds its own.
    r.Limpar();
    // Questions no case scripts are confirmed, as a clerk pressing Enter.
    r.SetPadrao(pl::TnRespostaPadrao::Sim);
    // The callback keeps a pointer to this fixture and appends to its perguntas_. It is valid only
    // while the object lives, so TearDown has to replace it before GoogleTest destroys the
    // fixture.
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
    // Companies, reasons and people go in before the contracts and salaries that carry their
    // codes. The expected results rest on these amounts: contract 1 earns 1000, so 1100 is a 10
    // percent rise, and contract 3 earns 2000 at the entry date, its 2500 starting only in
    // September. Contract 4 has salaries from June 2024 and January 2025 but a class-type value
    // only for June; the import case expects that 45 to appear for January too. Each reason's kind
    // equals its code, so reason 6 in a grid also means kind 6.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (1, 'Dissídio', 1)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (5, 'Promoção', 5)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (6, 'Acordo', 6)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (7, 'Mérito', 7)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (2, 'Bruno')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (3, 'Carla')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (4, 'Davi')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (5, 'Elisa')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 1, 1, 1, DATE '2020-01-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 2, 2, 1, DATE '2024-03-10')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 3, 3, 1, DATE '2020-01-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 4, 4, 1, DATE '2020-01-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 5, 5, 1, DATE '2020-01-01')",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
             "CODIGOMOTIVO) VALUES (1, 1, DATE '2025-01-01', 1, 1, 1000, 5)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
             "CODIGOMOTIVO) VALUES (1, 3, DATE '2025-01-01', 1, 1, 2000, 5)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
             "CODIGOMOTIVO) VALUES (1, 3, DATE '2025-09-01', 1, 1, 2500, 5)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
             "CODIGOMOTIVO) VALUES (1, 4, DATE '2024-06-01', 1, 3, 45, 5)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
             "CODIGOMOTIVO) VALUES (1, 4, DATE '2025-01-01', 1, 3, 50, 5)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
             "CODIGOMOTIVO) VALUES (1, 5, DATE '2025-07-01', 1, 1, 1500, 5)",
             "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, STATUS) "
             "VALUES (1, 4, 3, DATE '2024-01-01', 0)",
             "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
             "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 4, DATE '2024-06-01', 1, 3, 45)",
         })
      pl::ExecutarSQLDireto(sql);
  }

  // Runs after passed, failed and skipped cases alike, so each step has to work even if SetUp
  // stopped early or an ASSERT left the test body halfway. Cleanup of shared state belongs here
  // and not at the end of a test, where a failed ASSERT would jump over it.
  void TearDown() override {
    auto& r = pl::TnRespostasDialogo::Instancia();
    // An empty callback replaces the one that points at this fixture; left in place, a later
    // dialog would write into a destroyed object.
    r.SetRegistro({});
    // Withdraws the automatic yes that SetUp installed, so code running later in the process does
    // not have its questions confirmed by this fixture's choice.
    r.SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    r.Limpar();
    // Only the cloud case turns this on, but it is switched off after each one. That case contains
    // ASSERTs that can return early, so a reset in its own body might never be reached and the
    // following cases would run in cloud mode.
    pl::SetEhCloud(false);
    // The whole structure is assigned back, not just the folder, so another output setting changed
    // by a case is undone as well.
    pl::ConfigSaida() = saida_;
    pl::LimparExternalVars();
    // The handle is still null when SetUp skipped, hence the test. Screens that a case creates
    // itself must be destroyed before this point, as the loading and parameter cases do with
    // DestruirDMDefinitivo, because their code belongs to the module being unloaded.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    // The overload with an error code does not throw, and the code is deliberately not examined: a
    // file that cannot be deleted should not turn a passing case into a failure. After a skip the
    // path is empty and nothing is removed.
    std::filesystem::remove_all(dir_, ec);
  }

  // `folha run TnMoxDPLancSalario pDataOpcao=... --grade FILE --botao actGravar`.
  pl::TnResultadoExecucao Lancar(const std::string& linhas, std::vector<std::pair<std::string, std::string>> valores = {},
                                 const char* data = "01/07/2025") {
    // Builds a complete request on every call and keeps nothing in the fixture but the file
    // counter. Calling it again in one case is therefore a new run against the rows the previous
    // one stored, which is how the repeated reason case gets from SEQ 1 to SEQ 2 for contract 1.
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPLancSalario";
    // The screen takes the date as day/month/year, so the default 01/07/2025 is the 2025-07-01
    // that Salarios reads by default; change the two together. An empty date is still sent as a
    // value, and the missing date case counts on that to have the run refused with pDataOpcao as
    // the alias.
    p.Valores.push_back({"pDataOpcao", data});
    // Added after the date and not merged with it, so an entry for pDataOpcao here would be a
    // second one; a different date belongs in the last argument. The cloud case uses this list to
    // limit the run to contract 1.
    for (auto& v : valores) p.Valores.push_back(v);
    // Empty text means no grid file at all, not an empty file. The save button then works on the
    // grid just as the screen loaded it, which is what the cloud case needs to show that untouched
    // rows are written.
    if (!linhas.empty()) {
      // The counter is raised before use, so the first run of a case writes grade1.csv, the second
      // grade2.csv, and the inputs of earlier runs stay as they were. These names also differ from
      // the grade.csv that the full disk case creates for itself.
      const std::string arq = (dir_ / ("grade" + std::to_string(++arquivos_) + ".csv")).string();
      std::ofstream(arq) << linhas;
      p.Grades.push_back({"", arq});
    }
    // Sent on every call, so this helper cannot be used to look at a grid without saving. The
    // loading case creates the screen itself and calls Executar for that reason.
    p.Botoes.push_back("actGravar");
    // A completed code does not mean that each row was stored. Rows refused during the walk, and
    // even an insert that fails, are reported in the tree under csConcluido, with the rows saved
    // before them kept. A grid refused beforehand gives csParametro and stores nothing, and
    // csFalha covers the output file that could not be written after the salary was. Cases
    // therefore check the table or the tree as well as the code.
    return pl::ExecutarTela(p);
  }

  // A plain copy of one stored row, so a case can go on comparing after the dataset is gone.
  // Salarios fills it by position, which ties the order of these fields to the order of the
  // columns in its SELECT; move both together.
  struct Linha {
    // Numbered within one contract and date, starting at 1. Contract 5 already has SEQ 1 on
    // 2025-07-01, so its first saved row is expected as 2, while contract 1 has no row on that day
    // and gets 1.
    int seq;
    // Compared with EXPECT_DOUBLE_EQ, which allows a few units in the last place, so the largest
    // accepted amount, typed as 99.999.999,99, can be checked as 99999999.99 after its trip
    // through the database.
    double valor;
    int motivo;
    // Empty stands for a null date in the table. The cases test only whether it is empty, not how
    // the date is written, so they do not depend on either database's text form. A row of kind 6
    // entered with 01/06/2025 must keep its date here, and one of kind 7 entered with the same
    // date must come back empty.
    std::string efeito;
    // The rise over the salary in force at the entry date, in percent and not as a fraction. For
    // contract 3, 2100 over 2000 is expected as 5; its later row of 2500 takes no part.
    double perc;
  };
  // The contract's rows at a date, by SEQ.
  static std::vector<Linha> Salarios(int contrato, const char* data = "2025-07-01") {
    // The contract is bound as a parameter but the date is joined into the text as a DATE literal,
    // so it must be written year-month-day, unlike the one given to Lancar. The match is on the
    // exact start date: contract 1's row of 2025-01-01 is not returned for July, so an empty
    // result before a save is normal. Ordering by SEQ is what lets the cases take index 0 as
    // sequence 1 and index 1 as sequence 2.
    auto ds = pl::ExecutarSQL(std::string("SELECT SEQ, VALORSAL, CODIGOMOTIVO, DATAEFEITO, PERCAUMENTO FROM FUNCSALARIO "
                                          "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C AND DATAINICIAL = DATE '") +
                                  data + "' ORDER BY SEQ",
                              pl::Variant(contrato));
    // Stays empty when the contract has no row at that date. The refusal cases use this as proof
    // that nothing was stored, so check the size before indexing, as the cases do with ASSERT.
    std::vector<Linha> r;
    // Columns are read by position: 0 is SEQ and 4 is PERCAUMENTO. The effect date is tested for
    // null before it is read as text, so a missing date becomes the empty string whatever the
    // conversion would give.
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsFloat(), ds->Fields(2)->AsInteger(),
                   ds->Fields(3)->IsNull() ? "" : ds->Fields(3)->AsString(), ds->Fields(4)->AsFloat()});
    return r;
  }

  // Searches the JSON text of the whole tree, so the match may be at any depth and may be just
  // part of a line; the beginning of the insertion error is enough to find it with any cause after
  // it. The comparison is exact in case, accents and spaces. It is also used to show that the
  // success line is absent, so if that message is reworded, the negative check must be reworded
  // with it or it no longer tests anything.
  static bool TemLinha(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return r.Arvore.ParaJson().find(texto) != std::string::npos;
  }
  // Looks for part of a question's text among the dialogs recorded since SetUp, or since the case
  // last emptied the list. It covers all runs in between, not just the latest, and gives false
  // while nothing was asked. A case that wants to examine one run alone has to clear perguntas_
  // first.
  bool Perguntou(const std::string& texto) const {
    for (const auto& p : perguntas_)
      if (p.find(texto) != std::string::npos) return true;
    return false;
  }

  // Null when the database is not available. As the first member it is destroyed last, after
  // TearDown has already unloaded the module, so the database object outlives the screens that
  // used it.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Null until the module has been loaded, which is how TearDown knows whether there is anything
  // to unload.
  pl::TnModulo modulo_ = nullptr;
  std::filesystem::path dir_;
  // Copy of the shared output settings as they were before SetUp redirected the folder; it is only
  // meant to be written back in TearDown.
  pl::TnConfigSaida saida_;
  // Number of grid files Lancar has written in this case. Runs without a grid do not raise it.
  int arquivos_ = 0;
  // Texts of the dialogs shown during the case, in order, filled by the callback from SetUp. Since
  // unscripted questions are confirmed, an unexpected one does not stop a run; it only shows up
  // here. That is why the equal salary check empties the list, runs again with 1000 and requires
  // it to remain empty, and why a refusal such as the "Não" for the lower salary has to be
  // scripted by the case.
  std::vector<std::string> perguntas_;
};

// Use it at namespace scope with the plain name of a fixture derived from CasosLancSalario that
// defines Tipo; TEST_F builds the test class names from it, so a qualified name does not work.
// Every line but the last must end in a backslash, and notes inside must use the block form,
// because the lines are joined into one and a line comment would swallow the rest of the macro. A
// case added here runs for each fixture given to the macro, so its SQL must be accepted by both
// databases.
#define CASOS_LANC_SALARIO(Fixture)                                                                           \
  TEST_F(Fixture, SavesNextSequenceAndRefusesTheSameReasonTwice) {                                            \
    /* 1 has no row at the date: SEQ 1; 5 has one: SEQ 2. */                                                 \
    auto r = Lancar("CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;1100\n5;7;1600\n");                           \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    EXPECT_TRUE(TemLinha(r, "Inclusão realizado com sucesso"));                                               \
    auto s1 = Salarios(1);                                                                                    \
    ASSERT_EQ(s1.size(), 1u);                                                                                 \
    EXPECT_EQ(s1[0].seq, 1);                                                                                  \
    EXPECT_DOUBLE_EQ(s1[0].valor, 1100);                                                                      \
    EXPECT_DOUBLE_EQ(s1[0].perc, 10);                                                                         \
    auto s5 = Salarios(5);                                                                                    \
    ASSERT_EQ(s5.size(), 2u);                                                                                 \
    EXPECT_EQ(s5[1].seq, 2);                                                                                  \
    /* The same contract, date and reason again: refused; another reason: next SEQ. */                        \
    r = Lancar("CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;1200\n");                                          \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    EXPECT_TRUE(TemLinha(r, "Funcionário 1 possuí um histórico com data igual a informada"));                 \
    EXPECT_EQ(Salarios(1).size(), 1u);                                                                        \
    r = Lancar("CodigoFuncContr;CodigoMotivo;VALORSAL\n1;7;1200\n");                                          \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    s1 = Salarios(1);                                                                                         \
    ASSERT_EQ(s1.size(), 2u);                                                                                 \
    EXPECT_EQ(s1[1].seq, 2);                                                                                  \
    EXPECT_EQ(s1[1].motivo, 7);                                                                               \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, LoadsContractsWithTheSalaryInForceAndRefusesAMissingDate) {                                 \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPLancSalario");                                              \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                       \
    ASSERT_NE(tela, nullptr);                                                                                 \
    tela->Item("pDataOpcao").SetValue("01/07/2025");                                                          \
    tela->Executar();                                                                                         \
    pl::TnClientDataSet& g = *tela->nDatasource;                                                              \
    EXPECT_EQ(g.RecordCount(), 5);                                                                            \
    ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(2)));                                                 \
    EXPECT_EQ(g.FieldByName("DataInicial")->AsDateTime(), pl::EncodeDate(2024, 3, 10));                       \
    EXPECT_TRUE(g.FieldByName("VALORSAL")->IsNull());                                                         \
    EXPECT_EQ(g.FieldByName("Seq")->AsInteger(), 1);                                                          \
    ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(3)));                                                 \
    EXPECT_DOUBLE_EQ(g.FieldByName("VALORSAL")->AsFloat(), 2000);                                             \
    EXPECT_EQ(g.FieldByName("Seq")->AsInteger(), 2);                                                          \
    EXPECT_EQ(g.FieldByName("DescrMotivo")->AsString(), "Promoção");                                          \
    /* The salary-type selection takes the salary in force: the teacher's class salary only. */               \
    tela->Item("pTipoSal").SetValue("3");                                                                     \
    tela->Executar();                                                                                         \
    ASSERT_EQ(g.RecordCount(), 1);                                                                            \
    EXPECT_EQ(g.FieldByName("CodigoFuncContr")->AsInteger(), 4);                                              \
    EXPECT_EQ(g.FieldByName("Seq")->AsInteger(), 2);                                                          \
    pl::DestruirDMDefinitivo(dm);                                                                             \
    auto r = Lancar("", {}, "");                                                                              \
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                       \
    EXPECT_EQ(r.Alias, "pDataOpcao");                                                                         \
  }                                                                                                           \
                                                                                                              \
  /* folha params: the hidden columns are listed as hidden, the typed ones as editable. */                    \
  TEST_F(Fixture, ParamsListsTheHiddenColumns) {                                                              \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPLancSalario");                                              \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                       \
    ASSERT_NE(tela, nullptr);                                                                                 \
    const std::string d = pl::DescreverParametros(*tela, false);                                              \
    pl::DestruirDMDefinitivo(dm);                                                                             \
    for (const char* linha : {"    CodigoEmpresa inteiro oculta\n", "    DataOpcao data oculta\n",             \
                              "    Alterado inteiro oculta\n", "    TipoSalarioAnterior inteiro oculta\n",    \
                              "    Seq inteiro oculta\n", "    NomeFunc texto(100) somente leitura\n",         \
                              "    CodigoMotivo inteiro\n", "    DataEfeito data\n"})                          \
      EXPECT_NE(d.find(linha), std::string::npos) << linha << d;                                              \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, LowerSalaryAndLaterRowAreAskedAndNoSkipsTheRow) {                                           \
    auto& resp = pl::TnRespostasDialogo::Instancia();                                                         \
    resp.Adicionar("*Confirma valor*", "Não");                                                                  \
    resp.Adicionar("*Confirma Inclusão*", "Sim");                                                              \
    auto r = Lancar("CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;900\n3;5;2100\n");                            \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    EXPECT_TRUE(Perguntou("O salário informado é menor que o último salário do funcionário 1(1.000,00)."));   \
    EXPECT_TRUE(Perguntou("Funcionário 3 possuí um histórico com data superior a informada."));               \
    EXPECT_TRUE(Salarios(1).empty());                                                                         \
    ASSERT_EQ(Salarios(3).size(), 1u);                                                                        \
    EXPECT_DOUBLE_EQ(Salarios(3)[0].perc, 5);                                                                 \
    /* An equal salary asks nothing. */                                                                       \
    perguntas_.clear();                                                                                       \
    r = Lancar("CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;1000\n");                                          \
    EXPECT_TRUE(perguntas_.empty());                                                                          \
    EXPECT_EQ(Salarios(1).size(), 1u);                                                                        \
  }                                                                                                           \
                                                                                                              \
  /* The effect date follows the saving rule: kept for kinds 1 to 4 and 6, cleared for the others. */         \
  TEST_F(Fixture, EffectDateFollowsTheReasonKindAndIsCheckedAgainstTheDates) {                                \
    auto r = Lancar("CodigoFuncContr;CodigoMotivo;DataEfeito;VALORSAL\n"                                      \
                    "1;6;01/06/2025;1100\n"   /* kind 6 with a date: saved */                                 \
                    "5;7;01/06/2025;1600\n"   /* kind 7: date cleared, saved without */                       \
                    "3;1;;2100\n");           /* kind 1 without date: refused line */                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    ASSERT_EQ(Salarios(1).size(), 1u);                                                                        \
    EXPECT_FALSE(Salarios(1)[0].efeito.empty());                                                              \
    ASSERT_EQ(Salarios(5).size(), 2u);                                                                        \
    EXPECT_TRUE(Salarios(5)[1].efeito.empty());                                                               \
    EXPECT_TRUE(Salarios(3).empty());                                                                         \
    EXPECT_TRUE(TemLinha(r, " O Motivo para Reajuste do Funcionário 3 é Obrigatório a utilização com Data Efeito")); \
    /* After the entry date, and before admission: the walk stops on the field. */                            \
    const struct {                                                                                            \
      const char* linha;                                                                                      \
      const char* msg;                                                                                        \
    } casos[] = {{"2;1;01/08/2025;1500\n", "A Data de efeito não pode ser maior que a data de alteração."},   \
                 {"2;1;01/02/2024;1500\n", "A Data de efeito não pode ser menor que a data de admissão."}};   \
    for (const auto& c : casos) {                                                                             \
      r = Lancar(std::string("CodigoFuncContr;CodigoMotivo;DataEfeito;VALORSAL\n") + c.linha);                \
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                     \
      EXPECT_TRUE(TemLinha(r, std::string("Ocorreu um problema na inserção do registro: ") + c.msg)) << c.msg;  \
      EXPECT_TRUE(Salarios(2).empty());                                                                       \
    }                                                                                                         \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, TeacherClassTypeRowsImportedWhenNoneAtTheDate) {                                            \
    auto r = Lancar("CodigoFuncContr;CodigoMotivo;VALORSAL\n4;5;55\n");                                       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    auto ds = pl::ExecutarSQL("SELECT SEQFUNCSALARIO, CODIGOPROFTIPOAULA, VALORAULA FROM FUNCSALARIOPROF "    \
                              "WHERE CODIGOFUNCCONTR = 4 AND DATAINICIAL = DATE '2025-01-01'");               \
    ASSERT_EQ(ds->RecordCount(), 1);                                                                          \
    EXPECT_EQ(ds->Fields(0)->AsInteger(), 1);                                                                 \
    EXPECT_EQ(ds->Fields(1)->AsInteger(), 3);                                                                 \
    EXPECT_DOUBLE_EQ(ds->Fields(2)->AsFloat(), 45);                                                           \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, RefusedGridLinesSaveNothing) {                                                              \
    const char* arquivos[] = {                                                                                \
        "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;1100\n99;5;1000\n",  /* no such contract */               \
        "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;1100\n5;5;abc\n",    /* not a number */                   \
        "CodigoFuncContr;CodigoMotivo;VALORSAL;_EXCLUIR\n1;5;1100;\n5;;;1\n", /* rows are never deleted */    \
        "CodigoFuncContr;NomeFunc\n1;Outro\n",                           /* read-only column */               \
        "CodigoFuncContr;CodigoMotivo;VALORSAL;Seq\n1;5;1100;9\n",        /* hidden column */                  \
        "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;1100\n5;5;0\n",      /* a monthly salary of zero */         \
        "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;1100\n5;5;-100\n",   /* a negative salary */                \
        "CodigoFuncContr;CodigoMotivo;TipoSalario;VALORSAL\n1;5;1;1100\n5;5;99;1000\n", /* no such kind */      \
        "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;1100\n5;999;1000\n",  /* no such reason */                \
    };                                                                                                        \
    for (const char* a : arquivos) {                                                                          \
      auto r = Lancar(a);                                                                                     \
      EXPECT_EQ(r.Codigo, pl::csParametro) << a;                                                              \
      EXPECT_TRUE(Salarios(1).empty()) << a;                                                                  \
    }                                                                                                         \
    /* the refusal names the file's line, the field and its range */                                          \
    const std::pair<const char*, const char*> faixas[] = {                                                    \
        {"CodigoFuncContr;CodigoMotivo;VALORSAL\n5;5;-100\n",                                                  \
         "linha 2: Salário -100,00 inválido: informe um valor maior que zero."},                    \
        {"CodigoFuncContr;CodigoMotivo;TipoSalario;VALORSAL\n5;5;99;1000\n",                                   \
         "linha 2: Tipo Salário 99 inválido: informe de 1 a 7"},                                 \
        {"CodigoFuncContr;CodigoMotivo;VALORSAL\n5;999;1000\n", "linha 2: Motivo 999 não cadastrado."},       \
    };                                                                                                        \
    for (const auto& [a, trecho] : faixas) {                                                                  \
      auto r = Lancar(a);                                                                                     \
      EXPECT_EQ(r.Codigo, pl::csParametro) << a;                                                              \
      EXPECT_NE(r.Mensagem.find(trecho), std::string::npos) << r.Mensagem;                                    \
      EXPECT_TRUE(Salarios(5).size() <= 1u) << a;                                                             \
    }                                                                                                         \
  }                                                                                                           \
                                                                                                              \
  /* A failing insert (3: a salary the table refuses) ends the walk: 1 stays, 5 after it is not */            \
  /* written, the error line of 2 before it is listed and the reloaded grid shows the saved row. */           \
  TEST_F(Fixture, FailingInsertEndsTheWalkAndKeepsTheRowsBefore) {                                            \
    pl::ExecutarSQLDireto("ALTER TABLE FUNCSALARIO ADD CONSTRAINT CK_TESTE_LANCSAL CHECK (VALORSAL <> 777)");  \
    auto r = Lancar("CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;1100\n2;1;1500\n3;5;777\n5;7;1600\n");       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    ASSERT_EQ(Salarios(1).size(), 1u);                                                                        \
    EXPECT_DOUBLE_EQ(Salarios(1)[0].valor, 1100);                                                             \
    EXPECT_TRUE(Salarios(2).empty());                                                                         \
    EXPECT_TRUE(Salarios(3).empty());                                                                         \
    EXPECT_EQ(Salarios(5).size(), 1u);                                                                        \
    EXPECT_TRUE(TemLinha(r, " O Motivo para Reajuste do Funcionário 2 é Obrigatório a utilização com Data Efeito")); \
    EXPECT_TRUE(TemLinha(r, "Ocorreu um problema na inserção do registro"));                                  \
    EXPECT_FALSE(TemLinha(r, "Inclusão realizado com sucesso"));                                              \
    std::string grade;                                                                                        \
    for (const auto& a : r.Arquivos)                                                                          \
      if (a.find("TnMoxDPLancSalario.csv") != std::string::npos) {                                           \
        std::ifstream f(a);                                                                                   \
        grade.assign(std::istreambuf_iterator<char>(f), {});                                                  \
      }                                                                                                       \
    EXPECT_NE(grade.find("01/07/2025"), std::string::npos) << grade;                                          \
    EXPECT_NE(grade.find("1100"), std::string::npos) << grade;                                                \
  }                                                                                                           \
                                                                                                              \
  /* The amounts bounded as the calculation holds them: at the bound taken, a cent past it refused on */   \
  /* its line naming the field, before anything is stored (1's valid line before it is not written). */     \
  TEST_F(Fixture, AmountsPastWhatTheCalculationHoldsAreRefusedOnTheirLine) {                                  \
    const struct {                                                                                            \
      const char* campo;                                                                                      \
      const char* linhas;                                                                                     \
    } casos[] = {                                                                                             \
        {"Salário (VALORSAL)", "VALORSAL\n1;5;1100\n5;7;100.000.000,00\n"},                                    \
        {"Complemento (COMPLSAL)", "VALORSAL;COMPLSAL\n1;5;1100;0\n5;7;1600;100.000.000,00\n"},                \
        {"Antecipação (ANTECSAL)", "VALORSAL;ANTECSAL\n1;5;1100;0\n5;7;1600;100.000.000,00\n"},                \
        {"Salário Carnê (SALCARNE)", "VALORSAL;SALCARNE\n1;5;1100;0\n5;7;1600;100.000.000,00\n"},              \
    };                                                                                                        \
    for (const auto& c : casos) {                                                                             \
      auto r = Lancar(std::string("CodigoFuncContr;CodigoMotivo;") + c.linhas);                               \
      EXPECT_EQ(r.Codigo, pl::csParametro) << c.campo << ": " << r.Mensagem;                                  \
      EXPECT_NE(r.Mensagem.find(std::string("linha 3: Valor inválido para o campo ") + c.campo +               \
                                ": \"100.000.000,00\" é grande demais (o maior aceito é 99.999.999,99)."),    \
                std::string::npos)                                                                            \
          << r.Mensagem;                                                                                      \
      EXPECT_TRUE(Salarios(1).empty()) << c.campo;                                                            \
      EXPECT_EQ(Salarios(5).size(), 1u) << c.campo;                                                           \
    }                                                                                                         \
    auto r = Lancar("CodigoFuncContr;CodigoMotivo;VALORSAL;COMPLSAL\n5;7;99.999.999,99;99.999.999,99\n");      \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    const auto s5 = Salarios(5);                                                                              \
    ASSERT_EQ(s5.size(), 2u);                                                                                 \
    EXPECT_DOUBLE_EQ(s5[1].valor, 99999999.99);                                                               \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, CloudBuildWritesUnchangedRowsWithTheirReason) {                                             \
    pl::SetEhCloud(true);                                                                                     \
    auto r = Lancar("", {{"pCodigoFuncContr", "1"}});                                                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    auto s = Salarios(1);                                                                                     \
    ASSERT_EQ(s.size(), 1u);                                                                                  \
    EXPECT_EQ(s[0].motivo, 5);                                                                                \
    EXPECT_DOUBLE_EQ(s[0].valor, 1000);                                                                       \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, FullDiskForTheGridOutputFailsAndLeavesNoFile) {                                             \
    struct TFim {                                                                                             \
      ~TFim() { pl::SimularErroGravacao(0); }                                                                 \
    } fim;                                                                                                    \
    const std::string linhas = "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;5;1100\n";                           \
    const std::string arq = (dir_ / "grade.csv").string();                                                    \
    std::ofstream(arq) << linhas;                                                                             \
    pl::SimularErroGravacao(ENOSPC);                                                                          \
    const pl::TnResultadoExecucao r =                                                                         \
        pl::ExecutarTela({"TnMoxDPLancSalario", {{"pDataOpcao", "01/07/2025"}}, true, {}, {{"", arq}}, {"actGravar"}}); \
    EXPECT_EQ(r.Codigo, pl::csFalha);                                                                         \
    EXPECT_NE(r.Mensagem.find("foi concluída, mas os arquivos de saída não foram gravados"),                  \
              std::string::npos) << r.Mensagem;                                                               \
    EXPECT_NE(r.Mensagem.find("TnMoxDPLancSalario.csv: não há espaço livre no disco."), std::string::npos)    \
        << r.Mensagem;                                                                                        \
    EXPECT_TRUE(r.Arquivos.empty());                                                                          \
    std::vector<std::string> nomes;                                                                           \
    for (const auto& e : std::filesystem::directory_iterator(dir_)) nomes.push_back(e.path().filename().string()); \
    EXPECT_EQ(nomes, std::vector<std::string>{"grade.csv"});                                                  \
    /* the salary itself was stored, as the message says */                                                   \
    ASSERT_EQ(Salarios(1).size(), 1u);                                                                        \
    EXPECT_DOUBLE_EQ(Salarios(1)[0].valor, 1100);                                                             \
  }

}  // namespace teste
