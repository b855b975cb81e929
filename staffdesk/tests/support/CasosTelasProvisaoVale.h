/*
 * Runs the provision and transport-voucher screens end to end on a real database and judges them
 * by what they leave behind: the exception text, the message tree and the rows written. A derived
 * fixture picks the database through Tipo, and the macro at the end stamps the same test bodies
 * onto it. SetUp opens the database, loads the demo rows and the plugin; Rodar then creates a
 * screen, fills its items and executes it; Linhas searches the tree of that run while Contar reads
 * the tables. Several tests change process-wide state, such as the automated-run flag or the user
 * control, which TearDown puts back.
 */
#pragma once
// The provision screens (13th salary, vacation in days) and the
// transport-voucher screen over the demo data set, run unchanged on Firebird
// and on PostgreSQL: runs per competence, failing competences, the
// previous-competence warning, the apportionment clean-up, the closing
// status of an automated run, bad input, and the voucher screen's date
// checks, items and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/calculation/ValidarCalculoCompetenciaAnterior.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste_telas_provisao {

namespace fs = std::filesystem;

// Abstract fixture: it holds the database, the plugin and the tree of the latest run, and leaves
// the kind of connection to a subclass. GoogleTest builds a new fixture object for each test, so
// the members start fresh, while state kept elsewhere in the process has to be put back by
// TearDown. The test bodies update rows and create triggers without removing them, and some expect
// a provision table to start empty, so they count on SetUp giving them a database without
// leftovers.
class CasosTelasProvisaoVale : public ::testing::Test {
 protected:
  // Pure virtual, so a fixture handed to the macro must override it. SetUp uses it to choose the
  // database, and the two write-failure tests use it again to choose between Firebird trigger
  // syntax and a PostgreSQL function plus trigger. An override must return the same value
  // throughout a test, otherwise the SQL would not match the open connection. It is called from
  // SetUp and not from a constructor, because during base construction the call could not reach
  // the override.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: the database is opened before the demo rows are loaded, the plugin is
  // loaded before a test asks for a screen class by name, and the external variables are emptied
  // before two of them are set. A new step that needs rows belongs after the demo load, and a new
  // external variable belongs after the emptying call, which would otherwise wipe it.
  void SetUp() override {
    // Novo may return null, which the next line treats as "this database is not configured here"
    // and not as a failure. The result is kept in a member because the connection has to last
    // through the test body and TearDown.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP marks the test as skipped and returns from SetUp at once, so the rest of this
    // method and the test body do not run. TearDown still does: at that point banco_ is null and
    // modulo_ still has its initial nullptr, which is why TearDown tests the module before
    // unloading it.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // Has to precede the demo load: CarregarDadosDemo is given no connection, so it depends on the
    // one made current here. The same holds for the SQL helpers used later, which take nothing but
    // the statement.
    banco_->Abrir();
    // Loaded again for each test, because the tests edit these rows: one dismisses contract 4 on
    // 30/04/2025, another turns contract 1 into an intermittent one. The expectations lean on the
    // demo contents, for example contract 6 being admitted on 16/06/2025, so changing the demo
    // rows can change which months fail.
    teste::CarregarDadosDemo();
    // Comes before the first CriarDMNovo of the test. The handle is kept so that TearDown can
    // unload the same module.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // TearDown empties these variables as well. Doing it here too keeps out a value set in the
    // process before this fixture ran, such as an apportionment switch, which would change whether
    // rows of PROVISAO13RAT are removed.
    pl::LimparExternalVars();
    // Makes company 1 the current and the active company. The voucher test depends on it: after a
    // convocation with dates is entered, the Empresas item is expected to change from "1..2" to
    // "1". The values are text even where they stand for numbers.
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, "1");
  }

  // Puts back the process-wide state that test bodies change, whether they passed, failed or were
  // skipped, so that one test does not alter the next. The dialog answers, their recording hook
  // and the output folder are not handled here: the multi-month test that changes them restores
  // them with a guard of its own. A test that touches another global needs either such a guard or
  // a line here.
  void TearDown() override {
    // The automated-run test switches this on and leaves it on when it ends. With the flag still
    // set, a later test would run its screen in the automated mode, where that test gives the
    // competence as full dates such as 01/06/2025 instead of 06/2025.
    pl::SetEhCalcAutoFolha(false);
    // Drops the step control that the automated-run test filled with a configuration code, a list
    // of companies and an error for company 2. Otherwise those step states would still be there
    // for a later automated run in the same process.
    pl::LiberarControleCalcAutoEtapaEmp();
    // RecusarAcoes stays in force after the run it was meant for: in the convocation test one call
    // covers the two runs that follow it. Without this restore, the tests that come later would
    // have their calculations refused as well.
    pl::ControleUsuario()->Restaurar();
    // Removes what SetUp, CalcularFolha and the apportionment test have set, including the payroll
    // period in gCodigoPerCalculo, which the body itself does not take back.
    pl::LimparExternalVars();
    // The last step, after the resets above. Rodar destroys its screen before it returns, so that
    // object is gone by the time its module is unloaded; a test that creates a screen by hand has
    // to destroy it in its body for the same reason. The check covers a skipped SetUp, where
    // nothing was loaded.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Runs a screen with the values (alias, value) set in order; the tree of
  // the run stays in arvore_. Raises what the screen raises.
  void Rodar(const char* classe, const std::vector<std::pair<std::string, std::string>>& valores,
             const std::function<void(pl::TnDMDovodOroza&)>& antes = {}) {
    // A new screen for each run, so item values and enabled states of an earlier run do not carry
    // over. Tests that need to look at the items, or to leave one through SairDoItem, create the
    // screen themselves instead, because this method destroys it before returning.
    pl::TnComponent* dm = pl::CriarDMNovo(classe);
    // CriarDMNovo returns the general component type, while the items, the tree and Executar are
    // reached through the screen type. The cast gives null when the object is of another type, and
    // also when the pointer it gets is null.
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // Stops before the null pointer would be used below. The ASSERT macros work by returning
    // without a value, so this method has to keep its void return type; what a run produced is
    // therefore read from arvore_ and the tables and not from a result.
    ASSERT_NE(tela, nullptr);
    // A scope guard: its destructor saves the tree and destroys the screen on a normal return and
    // also while an exception from the screen is unwinding. That second case is what lets
    // RodarFalhando and the tests with a catch block read the messages of a run that failed. The
    // struct is local to the method, so it cannot use Rodar's variables or the fixture's members
    // directly and receives them as fields.
    struct TFim {
      // A reference to Rodar's own pointer, not a second copy of it. The guard object is declared
      // after dm and is therefore destroyed before it, so the reference is still valid in the
      // destructor. The fields are filled by position from the braces that close the struct, so
      // their order has to match that list.
      pl::TnComponent*& dm;
      // The same object as dm, seen as a screen. It is kept beside dm because the tree is fetched
      // through this type, while the destroy call takes the component pointer.
      pl::TnDMDovodOroza* tela;
      // Refers to the fixture's arvore_, so that assigning to it in the destructor changes the
      // member that Linhas and the tests read.
      pl::TnListaMensagem& arvore;
      // Runs when Rodar is left, before its caller's catch block is entered. A destructor is
      // noexcept by default, so a step added here must not let an exception out, or the whole test
      // program would end.
      ~TFim() {
        // Has to come before the screen is destroyed, since the tree is obtained from that screen.
        // The assignment replaces the tree of the previous run instead of adding to it: after a
        // run over May and June a test finds two "concluído." lines, and after a second run over
        // June alone it finds one.
        arvore = tela->MsgTreeProprio();
        // Destroys the screen once its tree has been saved. From here on tela and dm must not be
        // used, so nothing that needs the screen can follow this line.
        pl::DestruirDMDefinitivo(dm);
      }
    } fim{dm, tela, arvore_};
    // The guard already exists at this point, so an item that refuses its value still gets its
    // screen destroyed and its tree saved. Setting a value is not the same as leaving the item:
    // the step that moves an earlier final competence or takes over convocation dates is started
    // by SairDoItem, which this method does not call. The list order is the order of entry, and
    // the automated-run test uses that to give the final competence before the initial one.
    for (const auto& [a, v] : valores) tela->SetControlValues(a, v);
    // A last chance to act on the filled screen before it runs. The parameter defaults to an empty
    // std::function, and calling an empty one throws std::bad_function_call, hence the check.
    if (antes) antes(*tela);
    // Returning normally does not mean that everything was calculated. When one employee's row
    // cannot be written, or when the voucher engine finds nobody to calculate, the run still
    // returns and the problem shows up in the tree, so tests of those cases have to look at the
    // lines and the rows. When it throws, the guard does its work and the exception goes on to the
    // caller.
    tela->Executar();
  }

  // A run with a month it did not record goes on to the next months and
  // then fails: what it said it kept, and its message.
  std::string RodarFalhando(const char* classe, const std::vector<std::pair<std::string, std::string>>& valores) {
    // Empties the text about kept work before the run, so that what is read after a failure
    // belongs to this run. This matters in tests that call the method twice, such as the one that
    // first runs the 13th-salary screen and then the vacation screen and compares both complete
    // texts. Plain Rodar calls do not clear it.
    pl::LimparTrabalhoMantido();
    // Catches std::exception, so one handler serves for the screen's own errors and for those of
    // the standard library. Tests that need the concrete type or the item alias of an error call
    // Rodar directly and catch it themselves.
    try {
      // When this throws, the guard inside Rodar has already saved the tree, so the test can go on
      // to check Linhas for the failing months after comparing the returned text.
      Rodar(classe, valores);
    } catch (const std::exception& e) {
      // Read after the screen has been destroyed by the unwinding, which works because the text is
      // fetched through a free function and not from the screen. It is empty when the run recorded
      // nothing as kept.
      const std::string mantido = pl::TrabalhoMantido();
      // Joins both parts with one space, or gives the message alone when there is no kept text:
      // "A" and "B" become "A B", while an empty first part and "B" become "B". The parentheses
      // around the conditional are needed, because without them e.what() would be appended in the
      // second branch only and a run that kept nothing would return an empty text. The result is a
      // new string, so it outlives the exception.
      return (mantido.empty() ? "" : mantido + " ") + e.what();
    }
    // Reached when the run ended without an exception. Returning a readable marker makes the
    // comparison in the test fail with this text in its output, instead of leaving an empty string
    // to be interpreted.
    return "(sem falha)";
  }

  // The lines of the tree that contain `parte`, in order.
  std::vector<std::string> Linhas(const std::string& parte) const {
    // Holds copies of the texts, so the result stays usable after a later Rodar replaces arvore_.
    std::vector<std::string> r;
    // Depth-first walk in which a node comes before its children and siblings keep the tree's
    // order. The tests rely on that when they expect the first failure line to name 04/2025 and
    // the second 05/2025. The lambda has a std::function type because it calls itself by name, and
    // it captures by reference so that the calls share one result vector.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      // A node without children gives an empty loop, which is what ends the recursion.
      for (pl::TnNoMsg f : arvore_.Filhos(id)) {
        // A reference into the tree, good for as long as the tree is unchanged; the walk itself
        // changes nothing, and a text that matches is copied when it is stored.
        const std::string& t = arvore_.No(f)->Texto;
        // A plain substring search that tells upper from lower case and accented from unaccented
        // letters. "concluído" therefore finds the closing line of a provision run but not a line
        // written "Concluído", the form looked for on the voucher screen. A node that contains the
        // fragment twice still gives one entry, so the size of the result is a number of nodes and
        // not of occurrences.
        if (t.find(parte) != std::string::npos) r.push_back(t);
        // Goes down whether or not the node itself matched, since a message can sit below a line
        // that does not contain the fragment. The refusal of a user, for instance, is expected
        // under the line of its company, which starts with "0001 - ".
        visitar(f);
      }
    };
    // Starts at id 0, the root. Its own text is not tested, because the search looks at children;
    // a message placed directly at the root, like the voucher engine's "Não há funcionários", is a
    // child of 0 and is found.
    visitar(0);
    return r;
  }

  // Takes the first field of the first row, so it suits statements that return one row, such as
  // SELECT COUNT(*) without grouping. The query goes through the current connection and so sees
  // rows that are not committed yet: inside a caller's transaction the vacation test counts more
  // than zero, and after that transaction is undone it counts 0. A count alone is thus no proof of
  // a commit, which is why several tests also check that EmTransacao is false.
  static int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }

  // The monthly payroll of a demo period of company 1 (1 May, 2 June).
  static void CalcularFolha(int periodo) {
    // The period goes to the external variable as well as to the item of the same period further
    // down, and both must carry the same number. The variable keeps its value after this method
    // ends, until TearDown empties it.
    pl::SetarValorExternalVar("gCodigoPerCalculo", std::to_string(periodo));
    // Does not go through Rodar, and as a static method it cannot reach arvore_. The messages of
    // this payroll run are therefore not available to Linhas, and the tree of an earlier Rodar
    // stays as it was.
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalculo");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // The company code first, then the period, then the selection. CodigoEmpresa takes a single
    // company, while Empresas takes a selection as text, which other tests write as "1..2" for a
    // range; here both come down to company 1.
    tela->SetControlValues("CodigoEmpresa", "1");
    tela->SetControlValues("CodigoPerCalculo", std::to_string(periodo));
    tela->SetControlValues("Empresas", "1");
    // An exception raised by the payroll goes straight to the calling test. The callers use this
    // method before the step they check, so such a failure means that the preparation broke and
    // not the provision screen.
    tela->Executar();
    // The rows the payroll wrote remain in the database for the provision run that follows; the
    // screen itself is no longer needed.
    pl::DestruirDMDefinitivo(dm);
  }

  // Contract 1 of company 1 takes two fares a working day from 2024 on.
  static void EscalaValeTransporte() {
    // The scale comes first because the two rows below refer to its code 1, so this order also
    // holds where foreign keys are enforced. The codes are fixed, so call the method once per
    // test. When it is called is part of the test as well: before it, the period test expects the
    // voucher run to find no employee, and after it the same company gets a line of its own in the
    // tree.
    pl::ExecutarSQLDireto("INSERT INTO ESCALAVT (CODIGOESCVT) VALUES (1)");
    // The quantities follow the order of the column list: 2 for QTDEUTIL and 0 for Saturday,
    // Sunday, holiday and fixed. DATE literals and plain INSERT statements like these are accepted
    // by both databases, so no branch on Tipo is needed here.
    pl::ExecutarSQLDireto("INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL, QTDESABADO, "
                          "QTDEDOMINGO, QTDEFERIADO, QTDEFIXA) VALUES (1, 10, 1, 2, 0, 0, 0, 0)");
    // Ties the scale to contract 1 of company 1. The start on 01/01/2024 lies before the voucher
    // periods of the tests, which begin in March 2024, and no end date is given. The convocation
    // test makes this same contract intermittent before calling this method, so there the scale
    // alone is not enough and the run finds an employee only once the convocation is entered.
    pl::ExecutarSQLDireto("INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
                          "CODIGOESCVT) VALUES (1, 1, DATE '2024-01-01', 1)");
  }

  // Null after a skipped SetUp. As the first member declared it is the last one destroyed, and
  // that happens after TearDown, so the database object is still there during the resets and the
  // unloading. The multi-month test also takes its configuration to open a second session, which
  // holds the mark of another user on the same data.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Starts as nullptr and is set by SetUp, so TearDown can tell a loaded plugin from a skipped
  // test.
  pl::TnModulo modulo_ = nullptr;
  // The messages of the latest Rodar, including one that ended in an exception; empty until the
  // first run. Read what you need from it before starting another run, because the next one
  // overwrites it.
  pl::TnListaMensagem arvore_;
};

// Records the notifications of the previous-competence check.
struct TObservadorTeste : staffdesk::IObserver {
  // Takes the name by value and moves it into place. The log is an ordinary pointer that the
  // observer does not own, so the vector has to outlive the observer; in the test it is declared
  // before both observers and is therefore destroyed after them.
  TObservadorTeste(std::string n, std::vector<std::string>* l) : nome(std::move(n)), log(l) {}
  // Prefix of the entries, which tells observers apart when they write to the same log.
  std::string nome;
  // Shared on purpose: with two observers on one vector, the sequence of the entries shows who was
  // notified first. Separate logs would show what each one received but not the order between
  // them.
  std::vector<std::string>* log;
  // Turns a notification into one line of text, name:type:company/contract, so the test can
  // compare whole sequences. With observers a and b added in that order, one row gives a:1:0/0,
  // b:1:0/0, a:3:1/1 and b:3:1/1: the first type reaches both observers before the second one
  // starts. That makes four entries per row, which is why the test requires the size of the log to
  // be a multiple of 4 and compares it in steps of 4.
  void ReceberNotificacao(const staffdesk::TNotificacao& n) override {
    // Just numbers and the name are stored, so the entry does not depend on the notification
    // object after the call. Changing the separators here means changing the expected strings in
    // the observer test too.
    log->push_back(nome + ":" + std::to_string(n.ATipoMensagem) + ":" + std::to_string(n.ACodigoEmpresa) + "/" +
                   std::to_string(n.ACodigoFuncContr));
  }
};

// The three literals are joined into one string, so the space at the end of the first two pieces
// is part of the text. One test compares a whole tree line with it, so nothing may be added to
// that line; the employees concerned are looked for elsewhere in the tree. The month is fixed at
// 05/2025 and therefore fits runs that start at 06/2025, whose previous competence is May. Being
// an inline variable, it can be included in more than one source file without a duplicate
// definition.
inline const char* kAvisoMaio =
    "Provisão da competência 05/2025 não foi calculada. Todo saldo de provisão será gerado como ajuste na "
    "competência atual, gerando diferenças no saldo das contas contábeis de provisão sendo necessário o ajuste "
    "manual destes valores.";

// Expands to the whole set of tests for one fixture, which must derive from CasosTelasProvisaoVale
// and override Tipo; its name becomes the suite name, so two databases need two fixtures. The body
// is one logical line: a backslash must be the last character of each line but the final one, and
// comments inside need the block form, since a line comment would swallow the rest. Failures are
// reported at the line where the macro is used, which is why many checks print the tree or the
// value with them.
#define CASOS_TELAS_PROVISAO_VALE(Fixture)                                                                       \
  /* May and June: one run each, both recorded; June run again keeps */                                       \
  /* the same rows. The check of June warns about May's missing rows. */                                       \
  TEST_F(Fixture, ThirteenthProvisionRunsEachCompetenceOfTheRange) {                                           \
    Rodar("TnmoxDPCalculoProv13", {{"CodigoEmpresa", "1"}, {"Empresas", "1"}, {"CompetInicial", "05/2025"},     \
                                   {"CompetFinal", "06/2025"}});                                               \
    EXPECT_EQ(Linhas("Cálculo de Provisão 13° Salário concluído.").size(), 2u);                                \
    EXPECT_TRUE(Linhas("Erros do processamento").empty()); /* no window captured, no report */               \
    const int maio = Contar("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '2025-05-01'"); \
    const int junho = Contar("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '2025-06-01'"); \
    EXPECT_GT(maio, 0);                                                                                        \
    EXPECT_GT(junho, maio); /* 1/6 admitted in June */                                                         \
    Rodar("TnmoxDPCalculoProv13", {{"CodigoEmpresa", "1"}, {"Empresas", "1"}, {"CompetInicial", "06/2025"},     \
                                   {"CompetFinal", "06/2025"}});                                               \
    EXPECT_EQ(Linhas("Cálculo de Provisão 13° Salário concluído.").size(), 1u);                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '2025-06-01'"), junho); \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PreviousCompetenceWarningNamesEachEmployee) {                                                \
    pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '0' WHERE CODIGOEMPRESA = 2");              \
    Rodar("TnmoxDPCalculoProv13", {{"CodigoEmpresa", "1"}, {"Empresas", "1..2"}, {"CompetInicial", "06/2025"},  \
                                   {"CompetFinal", "06/2025"}});                                               \
    const auto avisos = Linhas(kAvisoMaio);                                                                    \
    ASSERT_FALSE(avisos.empty());                                                                              \
    EXPECT_EQ(avisos[0], kAvisoMaio);                                                                          \
    const std::string texto = arvore_.ParaTexto();                                                             \
    EXPECT_NE(texto.find("(Empresa: 1, Filial: 1, Contrato: 1)"), std::string::npos) << texto;                 \
    EXPECT_EQ(texto.find("(Empresa: 2,"), std::string::npos); /* no accounting: never reported */             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ApportionmentRowsGoUnlessTheCompanyApportions) {                                             \
    auto rateio = [] {                                                                                         \
      pl::ExecutarSQLDireto("DELETE FROM PROVISAO13RAT");                                                     \
      pl::ExecutarSQLDireto("INSERT INTO PROVISAO13RAT (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SEQ) "         \
                            "VALUES (1, 999, DATE '2025-06-01', 99)");                                           \
    };                                                                                                         \
    const std::vector<std::pair<std::string, std::string>> valores = {                                         \
        {"CodigoEmpresa", "1"}, {"Empresas", "1"}, {"CompetInicial", "06/2025"}, {"CompetFinal", "06/2025"}};  \
    for (const char* var : {"gUtilRateio", "gRateioGerencial"}) {                                              \
      rateio();                                                                                                \
      pl::SetarValorExternalVar(var, "1");                                                                     \
      Rodar("TnmoxDPCalculoProv13", valores);                                                                  \
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROVISAO13RAT WHERE SEQ = 99"), 1) << var;                        \
      pl::SetarValorExternalVar(var, "0");                                                                     \
    }                                                                                                          \
    rateio();                                                                                                  \
    Rodar("TnmoxDPCalculoProv13", valores);                                                                    \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROVISAO13RAT WHERE COMPET = DATE '2025-06-01'"), 0);               \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, LeavingTheInitialCompetenceMovesAnEarlierFinalOne) {                                         \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalculoProvFerias");                                         \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                        \
    ASSERT_NE(tela, nullptr);                                                                                  \
    tela->SetControlValues("CompetFinal", "03/2024");                                                          \
    tela->SetControlValues("CompetInicial", "05/2024");                                                        \
    tela->npqDovodOroza->SairDoItem("CompetInicial");                                                          \
    EXPECT_EQ(tela->Param("CompetFinal"), "05/2024");                                                          \
    tela->SetControlValues("CodigoGrupoProc", "1");                                                            \
    EXPECT_FALSE(tela->EdEnabledField("Funcs"));                                                               \
    EXPECT_FALSE(tela->EdEnabledField("Empresas"));                                                            \
    pl::DestruirDMDefinitivo(dm);                                                                              \
  }                                                                                                            \
                                                                                                               \
  /* Contract 6, admitted on 16/06/2025, is in no month before June: April */                                  \
  /* and May fail; June is calculated (its payroll calculated or not) and  */                                  \
  /* kept after the run's commit, and the run ends failing, naming both.   */                                  \
  TEST_F(Fixture, VacationInDaysKeepsTheCompetencesThatDidNotFail) {                                           \
    EXPECT_EQ(RodarFalhando("TnMoxDPCalculoProvisaoFeriasEmDias", {{"Empresas", "1"},                          \
                                                                   {"pCodigoFuncContr", "6"},                  \
                                                                   {"pCompetInicial", "04/2025"},              \
                                                                   {"pCompetFinal", "06/2025"}}),              \
              "As provisões de 06/2025 foram gravadas; as de 04/2025 a 05/2025 foram desfeitas: calcule de "   \
              "novo a partir de 04/2025. O motivo está nos avisos, com a competência.");                                                \
    const auto falhas = Linhas("Nenhum Funcionário selecionado no Cálculo!");                                  \
    ASSERT_EQ(falhas.size(), 2u);                                                                              \
    EXPECT_TRUE(falhas[0].ends_with(" Competência: 04/2025")) << falhas[0];                                    \
    EXPECT_TRUE(falhas[1].ends_with(" Competência: 05/2025")) << falhas[1];                                    \
    EXPECT_GT(Contar("SELECT COUNT(*) FROM PROVISAOFERIASEMDIAS WHERE COMPET = DATE '2025-06-01'"), 0);        \
    EXPECT_FALSE(pl::nDMConexao()->EmTransacao());                                                             \
    /* final before initial: nothing calculated */                                                             \
    Rodar("TnMoxDPCalculoProvisaoFeriasEmDias",                                                                \
          {{"Empresas", "1"}, {"pCompetInicial", "06/2025"}, {"pCompetFinal", "05/2025"}});                    \
    EXPECT_TRUE(Linhas("Cálculo de Provisão Férias concluído.").empty());                                      \
    EXPECT_TRUE(Linhas("Competência:").empty());                                                               \
  }                                                                                                            \
                                                                                                               \
  /* A row of one employee that cannot be written: the employee is reported */                                 \
  /* with the database's message, the row of an earlier run stays as it was */                                 \
  /* (its delete undone with the insert), the others are written again.   */                                   \
  TEST_F(Fixture, VacationInDaysWriteFailureKeepsThatEmployeesEarlierRow) {                                    \
    CalcularFolha(1);                                                                                          \
    using TValores = std::vector<std::pair<std::string, std::string>>;                                         \
    const TValores maio{                                                                                       \
        {"Empresas", "1"}, {"pCompetInicial", "05/2025"}, {"pCompetFinal", "05/2025"}};                        \
    Rodar("TnMoxDPCalculoProvisaoFeriasEmDias", maio);                                                         \
    const std::string doMes = "SELECT COUNT(*) FROM PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = 1 "             \
                              "AND COMPET = DATE '2025-05-01'";                                                \
    const int linhas = Contar(doMes);                                                                          \
    ASSERT_GT(linhas, 1);                                                                                      \
    const std::string doContrato = doMes + " AND CODIGOFUNCCONTR = 3";                                         \
    ASSERT_EQ(Contar(doContrato), 1);                                                                          \
    pl::ExecutarSQLDireto("UPDATE PROVISAOFERIASEMDIAS SET AVOS = 99 WHERE CODIGOEMPRESA = 1");                \
    if (Tipo() == pl::TTipoCon::FireBird) {                                                                    \
      pl::ExecutarSQLDireto("CREATE EXCEPTION EX_PROVDIAS_TESTE 'falha forçada na provisão em dias'");         \
      pl::ExecutarSQLDireto("CREATE TRIGGER TR_PROVDIAS_TESTE FOR PROVISAOFERIASEMDIAS BEFORE INSERT AS BEGIN "\
                            "IF (NEW.CODIGOEMPRESA = 1 AND NEW.CODIGOFUNCCONTR = 3) THEN "                     \
                            "EXCEPTION EX_PROVDIAS_TESTE; END");                                               \
    } else {                                                                                                   \
      pl::ExecutarSQLDireto("CREATE FUNCTION FN_PROVDIAS_TESTE() RETURNS TRIGGER AS $$ BEGIN "                 \
                            "IF NEW.CODIGOEMPRESA = 1 AND NEW.CODIGOFUNCCONTR = 3 THEN "                       \
                            "RAISE EXCEPTION 'falha forçada na provisão em dias'; END IF; RETURN NEW; END $$ " \
                            "LANGUAGE plpgsql");                                                               \
      pl::ExecutarSQLDireto("CREATE TRIGGER TR_PROVDIAS_TESTE BEFORE INSERT ON PROVISAOFERIASEMDIAS "          \
                            "FOR EACH ROW EXECUTE FUNCTION FN_PROVDIAS_TESTE()");                              \
    }                                                                                                          \
    Rodar("TnMoxDPCalculoProvisaoFeriasEmDias", maio);                                                         \
    const std::string arvore = arvore_.ParaTexto();                                                            \
    EXPECT_NE(arvore.find("falha forçada na provisão em dias"), std::string::npos) << arvore;                  \
    EXPECT_NE(arvore.find("(Empresa: 1, Contrato: 3)"), std::string::npos) << arvore;                          \
    EXPECT_EQ(Contar(doMes), linhas);                                                                          \
    EXPECT_EQ(Contar(doContrato + " AND AVOS = 99"), 1); /* untouched */                                       \
    EXPECT_EQ(Contar(doMes + " AND AVOS = 99"), 1);      /* the others written again */                        \
    EXPECT_FALSE(pl::nDMConexao()->EmTransacao());                                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, VacationInDaysInsideACallersTransactionLeavesNothingWhenItIsUndone) {                        \
    CalcularFolha(1);                                                                                          \
    {                                                                                                          \
      pl::TTransacao externa;                                                                                  \
      Rodar("TnMoxDPCalculoProvisaoFeriasEmDias",                                                              \
            {{"Empresas", "1"}, {"pCompetInicial", "05/2025"}, {"pCompetFinal", "05/2025"}});                  \
      EXPECT_GT(Contar("SELECT COUNT(*) FROM PROVISAOFERIASEMDIAS"), 0);                                       \
    }                                                                                                          \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROVISAOFERIASEMDIAS"), 0);                                         \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, BadInputEndsBeforeAnyCompetence) {                                                           \
    try {                                                                                                      \
      Rodar("TnMoxDPCalculoProvisaoFeriasEmDias", {{"pCompetInicial", "05/2025"}, {"pCompetFinal", "05/2025"}}); \
      ADD_FAILURE() << "no error";                                                                             \
    } catch (const pl::Exception& e) {                                                                         \
      EXPECT_EQ(std::string(e.what()), "Nenhuma Empresa Selecionada!");                                        \
    }                                                                                                          \
    EXPECT_TRUE(Linhas("").empty()); /* undone, nothing listed */                                             \
    pl::ControleUsuario()->RecusarAcoes("Usuário sem permissão na competência");                               \
    EXPECT_THROW(Rodar("TnmoxDPCalculoProv13", {{"CodigoEmpresa", "1"}, {"Empresas", "1"},                      \
                                                 {"CompetInicial", "06/2025"}, {"CompetFinal", "06/2025"}}),   \
                 pl::Exception);                                                                               \
    EXPECT_FALSE(Linhas(kAvisoMaio).empty()); /* the notices gathered so far */                               \
    EXPECT_TRUE(Linhas("concluído").empty());                                                                  \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROVISAO13"), 0);                                                   \
  }                                                                                                            \
                                                                                                               \
  /* A middle month without any employee of the selection fails alone:  */                                  \
  /* its inconsistency names the month and the months around it are kept; */                                  \
  /* the run ends failing all the same, naming the months kept and undone. */                                  \
  TEST_F(Fixture, FailingMiddleCompetenceIsReportedAndTheNextOneStillRuns) {                                   \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-04-30' WHERE CODIGOEMPRESA = 1 AND "   \
                          "CODIGOFUNCCONTR = 4");                                                              \
    EXPECT_EQ(RodarFalhando("TnmoxDPCalculoProv13", {{"CodigoEmpresa", "1"}, {"Empresas", "1"}, {"Funcs", "4;6"}, \
                                                     {"CompetInicial", "04/2025"}, {"CompetFinal", "06/2025"}}), \
              "As provisões de 04/2025 e de 06/2025 foram gravadas; as de 05/2025 foram desfeitas: calcule de " \
              "novo a partir de 05/2025. O motivo está nos avisos, com a competência.");                                                \
    const auto falhas = Linhas("Competência: ");                                                               \
    ASSERT_EQ(falhas.size(), 1u);                                                                              \
    EXPECT_EQ(falhas[0], "Erro Cálculo: Nenhum Funcionário selecionado no Cálculo! Competência: 05/2025");      \
    EXPECT_EQ(Linhas("Cálculo de Provisão 13° Salário concluído.").size(), 2u);                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOFUNCCONTR = 4 AND COMPET = DATE '2025-04-01'"), 1); \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOFUNCCONTR = 6 AND COMPET = DATE '2025-06-01'"), 1); \
    EXPECT_TRUE(Linhas("Erros do processamento").empty()); /* no window captured */                          \
    EXPECT_FALSE(pl::nDMConexao()->EmTransacao());                                                             \
    /* the vacation provision, with no payroll calculated: April and May, */                                   \
    /* before contract 6's admission, fail; June runs                    */                                    \
    EXPECT_EQ(RodarFalhando("TnmoxDPCalculoProvFerias", {{"CodigoEmpresa", "1"}, {"Empresas", "1"}, {"Funcs", "6"}, \
                                                         {"CompetInicial", "04/2025"}, {"CompetFinal", "06/2025"}}), \
              "As provisões de 06/2025 foram gravadas; as de 04/2025 a 05/2025 foram desfeitas: calcule de "   \
              "novo a partir de 04/2025. O motivo está nos avisos, com a competência.");                                                \
    const auto ferias = Linhas("Competência: ");                                                               \
    ASSERT_EQ(ferias.size(), 2u) << arvore_.ParaTexto();                                                       \
    EXPECT_TRUE(ferias[0].ends_with(" Competência: 04/2025")) << ferias[0];                                    \
    EXPECT_TRUE(ferias[1].ends_with(" Competência: 05/2025")) << ferias[1];                                    \
    EXPECT_EQ(Linhas("Cálculo de Provisão Férias concluído.").size(), 1u);                                     \
  }                                                                                                            \
                                                                                                               \
  /* A company another user is calculating: in a multi-month run the lock */                                  \
  /* question is still asked; the window that follows goes to the error   */                                  \
  /* file instead of being shown, and each month ends refused: the run   */                                  \
  /* ends failing, both months undone.                                     */                                  \
  TEST_F(Fixture, MultiMonthRunWritesTheCapturedWindowsToTheErrorFile) {                                      \
    /* the mark of another run, taken through a session of its own */                                        \
    auto outra = std::make_unique<pl::TnDMConexao>(banco_->Config());                                         \
    outra->SetUsuario(9, "Bia");                                                                               \
    std::unique_ptr<TnControleCalculo> marca;                                                                  \
    {                                                                                                          \
      const pl::TConexaoDaThread sessao(outra.get());                                                          \
      marca = std::make_unique<TnControleCalculo>("1");                                                        \
      ASSERT_TRUE(marca->GravarEmpresas(800000).empty());                                                      \
    }                                                                                                          \
    pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET MAQUINACALCULANDO = 'outra-maquina' WHERE CODIGOEMPRESA = 1"); \
    std::string molde = (fs::temp_directory_path() / "provisao-XXXXXX").string();                              \
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);                                                               \
    const fs::path pasta = molde;                                                                              \
    const std::string pastaAnterior = pl::ConfigSaida().Pasta;                                                 \
    pl::ConfigSaida().Pasta = pasta.string();                                                                  \
    auto& respostas = pl::TnRespostasDialogo::Instancia();                                                     \
    std::vector<std::string> mostradas;                                                                        \
    respostas.Limpar();                                                                                        \
    respostas.SetRegistro([&](const pl::TnRegistroDialogo& r) {                                                \
      const bool bloqueio = r.Texto.find("efetuando cálculo") != std::string::npos;                           \
      mostradas.push_back(r.Origem + ": " + (bloqueio ? "bloqueio" : r.Texto.substr(0, r.Texto.find('.'))));   \
    });                                                                                                        \
    respostas.Adicionar("O que deseja fazer", "Forçar Geração");                                             \
    struct TFim {                                                                                              \
      pl::TnRespostasDialogo& r;                                                                               \
      std::string pasta;                                                                                       \
      fs::path criada;                                                                                         \
      ~TFim() {                                                                                                \
        r.SetRegistro(nullptr);                                                                                \
        r.Limpar();                                                                                            \
        pl::ConfigSaida().Pasta = pasta;                                                                       \
        std::error_code ec;                                                                                    \
        fs::remove_all(criada, ec);                                                                            \
      }                                                                                                        \
    } fim{respostas, pastaAnterior, pasta};                                                                    \
    EXPECT_EQ(RodarFalhando("TnmoxDPCalculoProv13", {{"CodigoEmpresa", "1"}, {"Empresas", "1"},                 \
                                                     {"CompetInicial", "04/2025"}, {"CompetFinal", "05/2025"}}), \
              "As provisões de 04/2025 a 05/2025 foram desfeitas: calcule de novo a partir de 04/2025. O motivo está nos avisos, com a competência."); \
    const auto falhas = Linhas("Competência: ");                                                               \
    ASSERT_EQ(falhas.size(), 2u) << arvore_.ParaTexto();                                                       \
    EXPECT_EQ(falhas[0], "Erro Cálculo: Cálculo abortado pelo usuário. Competência: 04/2025");                              \
    EXPECT_EQ(falhas[1], "Erro Cálculo: Cálculo abortado pelo usuário. Competência: 05/2025");                              \
    const std::string confirmacao = "Esta opção poderá causar inconsistência no banco de dados";             \
    const std::vector<std::string> esperadas = {"roteiro: bloqueio", "bloqueado: " + confirmacao,              \
                                                "roteiro: bloqueio", "bloqueado: " + confirmacao};             \
    EXPECT_EQ(mostradas, esperadas);                                                                           \
    const fs::path arquivo = pasta / "CalculoFerias_Erros.txt";                                               \
    ASSERT_TRUE(fs::exists(arquivo));                                                                          \
    EXPECT_EQ(Linhas("Erros do processamento gravados em: " + arquivo.string()).size(), 1u);                  \
    std::ifstream f(arquivo, std::ios::binary);                                                                \
    std::stringstream t;                                                                                       \
    t << f.rdbuf();                                                                                            \
    const std::string texto = t.str();                                                                         \
    EXPECT_EQ(texto.rfind("Erros ocorridos durante o processamento do cálculo provisão do 13º salário.\r\n", 0), 0u) << texto; \
    for (const char* mes : {"01/04/2025", "01/05/2025"})                                                       \
      EXPECT_NE(texto.find(std::string("Competência: ") + mes), std::string::npos) << texto;                   \
    EXPECT_NE(texto.find("Esta opção poderá causar inconsistência no banco de dados."), std::string::npos);    \
    EXPECT_EQ(texto.find("O que deseja fazer?"), std::string::npos); /* the question was asked */            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROVISAO13"), 0);                                                   \
    /* one month: no hook, the window is answered where it stands; no file */                                 \
    fs::remove(arquivo);                                                                                       \
    mostradas.clear();                                                                                         \
    respostas.Adicionar("Esta opção poderá causar inconsistência", "Não");                                    \
    EXPECT_EQ(RodarFalhando("TnmoxDPCalculoProv13", {{"CodigoEmpresa", "1"}, {"Empresas", "1"},                 \
                                                     {"CompetInicial", "04/2025"}, {"CompetFinal", "04/2025"}}), \
              "As provisões de 04/2025 foram desfeitas: calcule de novo a partir de 04/2025. O motivo está nos avisos, com a competência."); \
    EXPECT_EQ(mostradas, (std::vector<std::string>{"roteiro: bloqueio", "roteiro: " + confirmacao}));         \
    EXPECT_EQ(Linhas("Cálculo abortado pelo usuário. Competência: 04/2025").size(), 1u);                     \
    EXPECT_FALSE(fs::exists(arquivo));                                                                         \
  }                                                                                                            \
                                                                                                               \
  /* One employee's provision row that cannot be written: that employee is */                                 \
  /* reported and keeps nothing, the others of the month and the next    */                                   \
  /* months are recorded (the write used to end the run's transaction).  */                                   \
  TEST_F(Fixture, ProvisionWriteFailureLosesOnlyThatEmployee) {                                                \
    if (Tipo() == pl::TTipoCon::FireBird) {                                                                    \
      pl::ExecutarSQLDireto("CREATE EXCEPTION EX_PROVISAO_TESTE 'falha forçada na provisão'");                 \
      pl::ExecutarSQLDireto("CREATE TRIGGER TR_PROVISAO_TESTE FOR PROVISAO13 BEFORE INSERT AS BEGIN "          \
                            "IF (NEW.COMPET = DATE '2025-05-01' AND NEW.CODIGOEMPRESA = 1 AND "                \
                            "NEW.CODIGOFUNCCONTR = 3) THEN EXCEPTION EX_PROVISAO_TESTE; END");                 \
    } else {                                                                                                   \
      pl::ExecutarSQLDireto("CREATE FUNCTION FN_PROVISAO_TESTE() RETURNS TRIGGER AS $$ BEGIN "                 \
                            "IF NEW.COMPET = DATE '2025-05-01' AND NEW.CODIGOEMPRESA = 1 AND "                 \
                            "NEW.CODIGOFUNCCONTR = 3 THEN RAISE EXCEPTION 'falha forçada na provisão'; "       \
                            "END IF; RETURN NEW; END $$ LANGUAGE plpgsql");                                    \
      pl::ExecutarSQLDireto("CREATE TRIGGER TR_PROVISAO_TESTE BEFORE INSERT ON PROVISAO13 FOR EACH ROW "       \
                            "EXECUTE FUNCTION FN_PROVISAO_TESTE()");                                           \
    }                                                                                                          \
    Rodar("TnmoxDPCalculoProv13", {{"CodigoEmpresa", "1"}, {"Empresas", "1"}, {"CompetInicial", "04/2025"},     \
                                   {"CompetFinal", "06/2025"}});                                               \
    EXPECT_TRUE(Linhas("Competência: ").empty()); /* no month failed as a whole */                             \
    EXPECT_EQ(Linhas("Cálculo de Provisão 13° Salário concluído.").size(), 3u);                                \
    EXPECT_NE(arvore_.ParaTexto().find("(Empresa: 1, Contrato: 3)"), std::string::npos) << arvore_.ParaTexto(); \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOFUNCCONTR = 3 AND COMPET = DATE '2025-05-01'"), 0); \
    const int abril = Contar("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '2025-04-01'"); \
    EXPECT_GT(abril, 1);                                                                                       \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '2025-05-01'"), abril - 1); \
    EXPECT_GT(Contar("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '2025-06-01'"), abril - 1); \
    EXPECT_FALSE(pl::nDMConexao()->EmTransacao());                                                             \
  }                                                                                                            \
                                                                                                               \
  /* An automated run: the competence is given as dates of one month; the */                                   \
  /* step ends concluded, and an error written during the step stays.    */                                   \
  TEST_F(Fixture, AutomatedRunClosesTheStepKeepingAnError) {                                                   \
    auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY 1");                           \
    pl::SetEhCalcAutoFolha(true);                                                                              \
    auto& c = pl::ControleCalcAutoEtapaEmp();                                                                  \
    c.CodigoConfig = 1;                                                                                        \
    c.IniciarControleEtapas(*empresas, ";16");                                                                 \
    c.AtualizarStatusEtapaConfig(2, pl::tGeracaoProvisoes, pl::tsecaErro, "Sem base do 13º");                  \
    Rodar("TnmoxDPCalculoProv13", {{"CodigoEmpresa", "1"}, {"Empresas", "1"}, {"CompetFinal", "30/06/2025"},    \
                                   {"CompetInicial", "01/06/2025"}});                                          \
    EXPECT_EQ(Linhas("Cálculo de Provisão 13° Salário concluído.").size(), 1u);                                \
    EXPECT_EQ(c.PegarStatusEtapa(1, pl::tGeracaoProvisoes), pl::tsecaConcluido);                               \
    EXPECT_EQ(c.PegarStatusEtapa(2, pl::tGeracaoProvisoes), pl::tsecaErro);                                    \
    EXPECT_EQ(c.PegarTextoEtapa(2, pl::tGeracaoProvisoes), "Sem base do 13º");                                 \
  }                                                                                                            \
                                                                                                               \
  /* Two observers get the two notifications of each row in their order; */                                    \
  /* a group adds its condition.                                          */                                   \
  TEST_F(Fixture, PreviousCompetenceCheckNotifiesObserversInOrder) {                                           \
    std::vector<std::string> log;                                                                              \
    TObservadorTeste a("a", &log), b("b", &log);                                                             \
    auto v = staffdesk::TValidarCalculoCompetenciaAnterior::New();                                             \
    v->AdicionarObserver(&a).AdicionarObserver(&b).SetCodigoEmpresa("1").SetCodigoFuncContr("1")              \
        .SetCompetIni(pl::EncodeDate(2025, 5, 1)).Validar();                                                   \
    /* one pair per acquisition period in situation 1 */                                                      \
    ASSERT_FALSE(log.empty());                                                                                 \
    ASSERT_EQ(log.size() % 4, 0u);                                                                             \
    for (std::size_t i = 0; i < log.size(); i += 4)                                                            \
      EXPECT_EQ(std::vector<std::string>(log.begin() + i, log.begin() + i + 4),                                \
                (std::vector<std::string>{"a:1:0/0", "b:1:0/0", "a:3:1/1", "b:3:1/1"}));                       \
    EXPECT_EQ(v->MontarFiltroSelecao().find("GE.CodigoGrupoProc"), std::string::npos);                         \
    EXPECT_NE(v->SetCodigoGrupoProc(1).MontarFiltroSelecao().find("GE.CodigoGrupoProc"), std::string::npos);   \
    pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '2'");                                       \
    log.clear();                                                                                               \
    v->SetCodigoGrupoProc(0).Validar();                                                                        \
    EXPECT_TRUE(log.empty());                                                                                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, VoucherScreenPlacesTheAbsenceItemsAfterRecalcular) {                                         \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalculoVtNP");                                               \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                        \
    ASSERT_NE(tela, nullptr);                                                                                  \
    const std::vector<std::pair<const char*, int>> posicoes = {                                                \
        {"Recalcular", 4},          {"pDescontarMesAnterior", 5}, {"pDataInicialFaltas", 6},                   \
        {"pDataFinalFaltas", 7},    {"pDiasDescontar", 8},        {"pSaldoCartao", 9},                         \
        {"CodigoGrupoProc", 10},    {"Sindicatos", 15},           {"CalculoExterno", 16}};                     \
    for (const auto& [alias, pos] : posicoes) EXPECT_EQ(tela->Item(alias).Position, pos) << alias;            \
    /* "Sim" by default: only the dates enabled */                                                             \
    EXPECT_EQ(tela->Param("pDescontarMesAnterior"), "0");                                                      \
    EXPECT_EQ(tela->Param("Recalcular"), "1");                                                                 \
    for (const auto& [valor, datas, dias] : std::vector<std::tuple<const char*, bool, bool>>{                  \
             {"0", true, false}, {"1", false, false}, {"2", false, true}}) {                                   \
      tela->SetControlValues("pDescontarMesAnterior", valor);                                                  \
      EXPECT_EQ(tela->Item("pDescontarMesAnterior").GetAsInteger(), std::stoi(valor));                         \
      EXPECT_EQ(tela->EdEnabledField("pDataInicialFaltas"), datas) << valor;                                   \
      EXPECT_EQ(tela->EdEnabledField("pDiasDescontar"), dias) << valor;                                        \
      EXPECT_TRUE(tela->EdEnabledField("pSaldoCartao"));                                                       \
    }                                                                                                          \
    tela->Item("pDescontarMesAnterior").Clear();                                                               \
    EXPECT_EQ(tela->Item("pDescontarMesAnterior").GetAsInteger(), -1);                                        \
    pl::DestruirDMDefinitivo(dm);                                                                              \
  }                                                                                                            \
                                                                                                               \
  /* Leaving the convocation item: a convocation with dates fills both */                                     \
  /* dates and locks the companies on the active one; one without dates */                                    \
  /* unlocks them; an unknown one changes nothing.                      */                                    \
  TEST_F(Fixture, VoucherScreenTakesTheConvocationDates) {                                                     \
    pl::ExecutarSQLDireto("INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DATAINICIAL, "  \
                          "DATAFINAL) VALUES (1, 7, DATE '2024-03-05', DATE '2024-03-20')");                   \
    pl::ExecutarSQLDireto("INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO) VALUES (1, 8)"); \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalculoVtNP");                                               \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                        \
    ASSERT_NE(tela, nullptr);                                                                                  \
    auto sair = [&](const char* convocacao) {                                                                  \
      tela->SetControlValues("PConvocacao", convocacao);                                                       \
      tela->npqDovodOroza->SairDoItem("PConvocacao");                                                          \
    };                                                                                                         \
    tela->SetControlValues("Empresas", "1..2");                                                                \
    tela->SetControlValues("DataInicial", "01/03/2024");                                                       \
    tela->SetControlValues("DataFinal", "31/03/2024");                                                         \
    sair("9");                                                                                                 \
    EXPECT_EQ(tela->Param("DataInicial"), "01/03/2024");                                                       \
    EXPECT_EQ(tela->Param("Empresas"), "1..2");                                                                \
    EXPECT_TRUE(tela->EdEnabledField("Empresas"));                                                             \
    sair("7"); /* the convocation's first and last day */                                                      \
    EXPECT_EQ(tela->Param("DataInicial"), "05/03/2024");                                                       \
    EXPECT_EQ(tela->Param("DataFinal"), "20/03/2024");                                                         \
    EXPECT_EQ(tela->Param("Empresas"), "1");                                                                   \
    EXPECT_FALSE(tela->EdEnabledField("Empresas"));                                                            \
    sair("8");                                                                                                 \
    EXPECT_EQ(tela->Param("DataInicial"), "05/03/2024"); /* no dates: kept */                                 \
    EXPECT_TRUE(tela->EdEnabledField("Empresas"));                                                             \
    pl::DestruirDMDefinitivo(dm);                                                                              \
    /* an intermittent contract with a voucher scale is calculated only in */                                 \
    /* its convocation (the refused user shows that it was selected)       */                                 \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 111 WHERE CODIGOEMPRESA = 1 AND "            \
                          "CODIGOFUNCCONTR = 1");                                                              \
    pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, " \
                          "DATAINICIAL, DATAFINAL) VALUES (1, 1, 7, DATE '2024-03-05', DATE '2024-03-12')");    \
    EscalaValeTransporte();                                                                                    \
    pl::ControleUsuario()->RecusarAcoes("Usuário sem permissão");                                              \
    const std::vector<std::pair<std::string, std::string>> valores = {                                        \
        {"Compet", "03/2024"},     {"Empresas", "1"},           {"DataInicial", "05/03/2024"},                 \
        {"DataFinal", "20/03/2024"}, {"pDescontarMesAnterior", "1"}};                                          \
    Rodar("TnmoxDPCalculoVtNP", valores);                                                                      \
    EXPECT_EQ(Linhas("Não há funcionários para efetuar o cálculo de vale transporte.").size(), 1u);            \
    auto comConvocacao = valores;                                                                              \
    comConvocacao.push_back({"PConvocacao", "7"});                                                             \
    Rodar("TnmoxDPCalculoVtNP", comConvocacao);                                                                \
    EXPECT_TRUE(Linhas("Não há funcionários").empty());                                                       \
    EXPECT_EQ(Linhas("Usuário sem permissão").size(), 1u);                                                     \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, VoucherScreenChecksItsPeriodAndReportsEngineFailures) {                                      \
    const std::vector<std::pair<std::string, std::string>> base = {                                           \
        {"Compet", "03/2024"}, {"Empresas", "1"}, {"DataInicial", "01/03/2024"}, {"pDescontarMesAnterior", "1"}};                              \
    auto com = [&](std::vector<std::pair<std::string, std::string>> extra) {                                   \
      auto v = base;                                                                                           \
      v.insert(v.end(), extra.begin(), extra.end());                                                           \
      return v;                                                                                                \
    };                                                                                                         \
    try {                                                                                                      \
      Rodar("TnmoxDPCalculoVtNP", com({{"DataFinal", "02/04/2024"}}));                                         \
      ADD_FAILURE() << "no error";                                                                             \
    } catch (const pl::EnParam& e) {                                                                           \
      EXPECT_EQ(e.Alias(), "DataInicial");                                                                     \
      EXPECT_EQ(std::string(e.what()),                                                                         \
                "Data Inicial e Final do Vale Transporte não podem ter mais de 32 dias de diferença!");        \
    }                                                                                                          \
    /* 32 days pass; no contract has a voucher scale: the engine's error */                                    \
    /* at the root and no "Concluído".                                    */                                   \
    Rodar("TnmoxDPCalculoVtNP", com({{"DataFinal", "01/04/2024"}}));                                           \
    EXPECT_EQ(Linhas("Não há funcionários para efetuar o cálculo de vale transporte.").size(), 1u);            \
    EXPECT_TRUE(Linhas("Concluído").empty());                                                                  \
    /* an outside calculation skips the checks */                                                              \
    EXPECT_NO_THROW(Rodar("TnmoxDPCalculoVtNP", com({{"DataFinal", "30/05/2024"}, {"CalculoExterno", "1"}})));  \
    /* a contract with a voucher scale, the user refused: under its company */                                 \
    EscalaValeTransporte();                                                                                    \
    pl::ControleUsuario()->RecusarAcoes("Usuário sem permissão");                                              \
    Rodar("TnmoxDPCalculoVtNP", com({{"DataFinal", "31/03/2024"}}));                                           \
    const auto empresa = Linhas("0001 - ");                                                                    \
    ASSERT_EQ(empresa.size(), 1u);                                                                             \
    EXPECT_EQ(Linhas("Usuário sem permissão").size(), 1u);                                                     \
    EXPECT_TRUE(Linhas("Concluído").empty());                                                                  \
  }

}  // namespace teste_telas_provisao
