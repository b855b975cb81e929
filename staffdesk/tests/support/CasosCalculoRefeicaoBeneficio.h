/*
 * Defines one set of tests for two calculation screens, written once and expanded by a macro for
 * each database fixture. Before a test runs, the fixture class loads the demo scripts, adds its
 * own rows, loads the plugin and sets the active company; afterwards it resets the state shared by
 * the whole process. A test changes rows with SQL and runs a screen through Refeicao or Beneficio,
 * which both go through Rodar. The outcome is then read back from two places: the detail and
 * header tables, and the message tree that Rodar leaves in arvore_. That tree belongs to the last
 * run, so messages must be checked before the next screen is run.
 */
#pragma once
// The meal and benefit calculation screens over the demo data set with a
// fixture of their own (company 1: a weekly scale from a Monday with a
// working Saturday and the establishment's holidays, one with a Saturday
// schedule, the demo's scale, a 14-day scale; absences with and without
// reduction, an admission in the period, a scale change just before the
// period), run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/SqlTexto.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/MessageTree.h"

namespace teste_refeicao_beneficio {

namespace fs = std::filesystem;
using TValores = std::vector<std::pair<std::string, std::string>>;

// SetUp runs these in this order after the demo scripts: scales are inserted before contracts are
// pointed at them, and the UPDATEs count on rows the demo has already made, since an UPDATE that
// matches nothing changes nothing and raises no error. The first statement has no WHERE, so
// company 2 gets the same two settings, which the test with companies 1..2 relies on. The days of
// scales 2, 3 and 4 are not here, because SetUp inserts them in loops. The quantities 1, 2, 0 and
// 3 of meal type 1 (weekday, Saturday, Sunday, holiday) are the numbers kCasosDia expects.
inline const char* kFixture[] = {
    "UPDATE CFGEMPRESAMOX SET UTILREFEICAO = 2, UTILBENEFICIO = 3",
    "UPDATE CFGESTABMOX SET CODIGOTABFERESCALA = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1",
    "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO) VALUES (2, DATE '2025-06-12', 'Municipal')",
    "INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO, TIPOHORARIO) VALUES (9, 'Sábado', 4)",
    "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, DIMINUIREFEICAO, DIMINUIBENEFICIO) "
    "VALUES (20, 'Falta', '20', '1', '1')",
    "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, DIMINUIREFEICAO, DIMINUIBENEFICIO) "
    "VALUES (21, 'Curso', '21', '0', '0')",
    // 2: Monday to Saturday working, the establishment's holidays; 3: Saturday
    // schedule, the scale's table 1; 4: a fortnight, the second week off.
    "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, TABELAFERIADO) VALUES (2, 'Seis dias', 0)",
    "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, TABELAFERIADO, CODIGOTABFERIADO) VALUES (3, 'Sábado', 1, 1)",
    "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, TABELAFERIADO, CODIGOTABFERIADO) VALUES (4, 'Quinzena', 1, 1)",
    "UPDATE FUNCESCALA SET CODIGOESCALA = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1",
    "UPDATE FUNCESCALA SET CODIGOESCALA = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
    "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
    "VALUES (1, 3, DATE '2025-05-30', 2)",
    "UPDATE FUNCESCALA SET CODIGOESCALA = 4 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7",
    "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
    "VALUES (1, 2, DATE '2025-06-02', 1, 21, DATE '2025-06-03')",
    "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATAPREVTERMINO, "
    "ENVIARDATATERMINOESOCIAL) VALUES (1, 4, DATE '2025-06-16', 1, 20, DATE '2025-06-20', 2)",
    // meal scale 10 of supplier 100: type 1 by day, type 2 by day with a value
    // from the 16th only; benefit scale 20 of provider 200
    "INSERT INTO ESCALAREFEICAODET (CODIGOESCALAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, CONFORME, QTDEUTIL, "
    "QTDESABADO, QTDEDOMINGO, QTDEFERIADO, QTDEFIXA) VALUES (10, 100, 1, 1, 1, 2, 0, 3, 0)",
    "INSERT INTO ESCALAREFEICAODET (CODIGOESCALAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, CONFORME, QTDEUTIL, "
    "QTDESABADO, QTDEDOMINGO, QTDEFERIADO, QTDEFIXA) VALUES (10, 100, 2, 1, 1, 0, 0, 0, 0)",
    "INSERT INTO REFEICAOVALOROUTEMP (CODIGOOUTEMP, CODIGOTIPOREFEICAO, DATAINICIAL, VALORREFEICAO) "
    "VALUES (100, 1, DATE '2025-01-01', 20)",
    "INSERT INTO REFEICAOVALOROUTEMP (CODIGOOUTEMP, CODIGOTIPOREFEICAO, DATAINICIAL, VALORREFEICAO) "
    "VALUES (100, 2, DATE '2025-06-16', 10)",
    "INSERT INTO BENEFICIOESCALADET (CODIGOESCALABENEFICIO, CODIGOOUTEMP, TIPOBENEFICIO, DATAINICIAL, CONFORME, "
    "VALOR, QTDESABADO, QTDEDOMINGO, QTDEFERIADO) VALUES (20, 200, 1, DATE '2025-01-01', 1, 1, 2, 0, 3)",
    "INSERT INTO CFGBENEFICIO (CODIGOOUTEMP, TIPOBENEFICIO, DATAINICIAL, VALOR) VALUES (200, 1, DATE '2025-01-01', 15)",
};

// Abstract base of the fixtures passed to CASOS_CALCULO_REFEICAO_BENEFICIO. A derived class only
// has to say which database to use; the data, the helpers and the cleanup are the same for both,
// so a difference in results comes from the database and not from the setup. The helpers are
// protected, which is enough because TEST_F derives a class from the fixture for each test.
class CasosCalculoRefeicaoBeneficio : public ::testing::Test {
 protected:
  // Being pure virtual, it keeps tests from being attached to this class directly. SetUp calls it
  // rather than a constructor, because during construction of the base the call would not reach
  // the derived override.
  virtual pl::TTipoCon Tipo() const = 0;

  // Runs again for each test, so a test may delete rows, change settings or even add a table
  // constraint without preparing the data for the next one. The order matters: database, demo
  // data, fixture rows, scale days, commit, plugin, external variables.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp at once and the test body is not run, but GoogleTest still
    // calls TearDown. From here on TearDown may therefore find banco_ and modulo_ both null.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    std::vector<fs::path> arquivos;
    for (const auto& e : fs::directory_iterator(fs::path(FOLHA_SOURCE_DIR) / "db" / "demo"))
      if (e.path().extension() == ".sql") arquivos.push_back(e.path());
    // directory_iterator gives entries in no defined order, while later scripts may need tables or
    // rows from earlier ones. Sorting by path makes the file names decide the load order, the same
    // on every machine, so a new demo script must be named to sort after the scripts it depends
    // on.
    std::sort(arquivos.begin(), arquivos.end());
    // Covers the demo scripts, kFixture and all the rows from the loops below. It is local to
    // SetUp, so the statements a test sends later through Sql are not part of it.
    pl::TTransacao t;
    for (const fs::path& a : arquivos) {
      // Binary mode hands the script over byte for byte, without line-ending conversion, so
      // accented text in the SQL is compared and stored as it is in the file.
      std::ifstream f(a, std::ios::binary);
      std::stringstream texto;
      texto << f.rdbuf();
      // A script holds many statements, and they are sent one at a time after being split, so a
      // failing one is reported for itself and the later ones find the work of the earlier ones.
      for (const std::string& cmd : pl::SepararComandos(texto.str())) pl::ExecutarSQLDireto(cmd);
    }
    for (const char* s : kFixture) pl::ExecutarSQLDireto(s);
    // 1 January 2024 is a Monday, so d = 0 is Monday, d = 5 Saturday and d = 6 Sunday. The seven
    // rows describe one cycle that the screens repeat: 2 June 2025 is 518 days later, 518 = 74 x
    // 7, so it falls on d = 0 again, and Saturday 7 June falls on d = 5.
    for (int d = 0; d < 7; ++d) {
      // Pasting the digit after a zero works only while d + 1 stays below 10, which holds for
      // seven days. The 14-day loop below passes through 10 January and so builds its dates with
      // EncodeDate instead.
      const std::string data = "DATE '2024-01-0" + std::to_string(d + 1) + "'";
      // Scale 2 gets schedule 1 from Monday to Saturday and 3 on Sunday. Scale 3 differs on
      // Saturday alone, where it gets schedule 9, the one kFixture adds with TIPOHORARIO 4. That
      // single difference is what separates two cases for 07/06: contract 1 on scale 2 gets the
      // Saturday quantity 2, and contract 2 on scale 3 gets no row at all, although both use the
      // same meal and benefit scales.
      const int h2 = d < 6 ? 1 : 3, h3 = d < 5 ? 1 : (d == 5 ? 9 : 3);
      pl::ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (2, " + data +
                            ", " + std::to_string(h2) + ")");
      pl::ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (3, " + data +
                            ", " + std::to_string(h3) + ")");
    }
    // The cycle here is 14 rows long, so the length of a scale has to come from its rows and not
    // from the weekday. 518 is also 37 x 14, which puts 2 June 2025 on d = 0: 03/06 is d = 1 and a
    // working day, 10/06 is d = 8 in the week off, and 17/06 is d = 1 of the next cycle. Moving
    // the start date or changing the number of rows would shift the three expectations for
    // contract 7.
    for (int d = 0; d < 14; ++d) {
      // The Sunday test comes first, because d = 6 and d = 13 would otherwise fall into the last
      // branch. Days 0 to 4 then get schedule 1, and what remains, day 5 and days 7 to 12, gets
      // schedule 2.
      const int h = d == 6 || d == 13 ? 3 : (d < 5 ? 1 : 2);
      pl::ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (4, " +
                            pl::DataParaSQL(pl::EncodeDate(2024, 1, 1) + d) + ", " + std::to_string(h) + ")");
    }
    // Gives contracts 1 to 7 of company 1 the same meal scale 10 and benefit scale 20, so any
    // difference between them in the results comes from their work scale, absences or admission.
    // Company 2 gets none here; the test that runs companies 1..2 inserts its own. The header
    // counts of 7 in the tests depend on this upper limit.
    for (int c = 1; c <= 7; ++c) {
      pl::ExecutarSQLDireto("INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
                            "CODIGOESCALAREFEICAO) VALUES (1, " + std::to_string(c) + ", DATE '2025-01-01', 10)");
      // Starts on 1 January 2025, which leaves room for a later row to replace it. The test of the
      // fixed quantity adds scale 21 for contract 5 from 1 February and then expects one item of
      // 1.5 and nothing from scale 20.
      pl::ExecutarSQLDireto("INSERT INTO FUNCBENEFICIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
                            "CODIGOESCALABENEFICIO) VALUES (1, " + std::to_string(c) + ", DATE '2025-01-01', 20)");
    }
    // Committed before the plugin is loaded and before any screen runs, so the test data does not
    // depend on what a screen does with its own transactions. Several tests make a screen fail
    // midway and then count rows; those counts must reflect the undoing of the screen's work, not
    // of the setup.
    t.Commit();
    // Has to be done before a test calls Rodar, which asks for the screens by class name. The
    // handle is kept because TearDown must unload this same module.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // The external variables are global to the process. Clearing them first means the screens see
    // just the two values set next, whatever ran earlier in the same program.
    pl::LimparExternalVars();
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, "1");
  }

  // Also runs after a skipped SetUp or a failed test, so nothing here may assume that SetUp got to
  // its end. The shared state is reset while the plugin is still loaded, and the database object
  // goes later still, when the fixture itself is destroyed.
  void TearDown() override {
    // One test installs a rule with SetRegraAcao that refuses company 1. The user control is
    // shared by the process, so a rule left in place would refuse company 1, which nearly all the
    // other tests calculate.
    pl::ControleUsuario()->Restaurar();
    pl::LimparExternalVars();
    // The handle is null when SetUp skipped, or when it threw before the plugin was loaded.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // Reads the first column of the first row as an integer, so it serves for more than COUNT: tests
  // also use it for MIN(CODIGOFUNCCONTR) and for DIASFALTA. For a plain column the WHERE must
  // leave a single row, or the result depends on the row order.
  static int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }

  // Runs a screen with the values set in order; the tree stays in arvore_.
  void Rodar(const char* classe, const TValores& valores) {
    pl::TnComponent* dm = pl::CriarDMNovo(classe);
    // The registry hands back a general component, while setting values, running and reading the
    // tree need the screen type. A class name that is registered for something else ends in a null
    // pointer here and not in a wrong call further down.
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // ASSERT_NE leaves by a plain return, which is why Rodar has to return void. It ends Rodar
    // only: the calling test goes on, with arvore_ still holding the tree of the run before.
    ASSERT_NE(tela, nullptr);
    // Its destructor does the closing work on both ways out, the normal return and an exception
    // from SetControlValues or Executar. Tests of failing runs depend on this: after Falha has
    // taken the message, they still look into arvore_ to see that "Concluído" is absent. A plain
    // call after Executar would be jumped over by the exception.
    struct TFim {
      pl::TnComponent*& dm;
      pl::TnDMDovodOroza* tela;
      pl::TnListaMensagem& arvore;
      ~TFim() {
        // The tree belongs to the screen, so it has to be taken before the next line destroys the
        // screen; in the reverse order tela would point at a destroyed object. The assignment
        // replaces the old tree and does not add to it: two benefit runs in one test give 6
        // warnings and then 7, not 13.
        arvore = tela->MsgTreeProprio();
        pl::DestruirDMDefinitivo(dm);
      }
    } fim{dm, tela, arvore_};
    // The order of the list is the order of the calls, so when a name appears twice the later
    // value is the one left at Executar. Refeicao and Beneficio build on this to let a test
    // override their defaults.
    for (const auto& [a, v] : valores) tela->SetControlValues(a, v);
    tela->Executar();
  }

  // The meal screen over June 2025, with the values given added.
  void Refeicao(const TValores& extra = {}) {
    // Compet stays at 06/2025, and the period tests move only the two dates against it. A start of
    // 01/05 passes and 30/04 is refused; an end of 31/07 passes and 01/08 is refused. The span
    // counts both ends: 01/06 to 02/07 is 32 days and passes, 01/06 to 03/07 is 33 and is refused.
    TValores v = {{"Compet", "06/2025"}, {"DataInicial", "01/06/2025"}, {"DataFinal", "30/06/2025"},
                  {"Recalcular", "1"}, {"Empresas", "1"}, {"pDescontarMesAnterior", "1"}};
    // Appended and not inserted in front, so that an extra value comes after the default of the
    // same name and wins. With {"Recalcular", "3"} the run keeps what is recorded: a quantity
    // changed by hand to 9 on 04/06 stays 9, and the deleted day 05/06 is written again with 1.
    // Put before the defaults, the "3" would be overwritten by "1".
    v.insert(v.end(), extra.begin(), extra.end());
    // Errors of the screen are not caught here; they pass through to the test, which wraps the
    // call in Falha when it expects one. Three typed days to discount show how the period counts:
    // 1 June is a Sunday with quantity 0 and is no meal day, so contract 1 loses 02/06, 03/06 and
    // 04/06, and its first row is 05/06.
    Rodar("TnMoxDPCalculoRefeicao", v);
  }
  // Same period and same idea as Refeicao, but the screen names its controls differently:
  // pProcessar stands where the other has Recalcular, pCodigoEmpresa where it has Empresas, and
  // the tests choose contracts with pCodigoFuncContr and not Funcionarios. A value list written
  // for one screen cannot be passed to the other, except for the names they share, such as the
  // dates.
  void Beneficio(const TValores& extra = {}) {
    TValores v = {{"Compet", "06/2025"}, {"DataInicial", "01/06/2025"}, {"DataFinal", "30/06/2025"},
                  {"pProcessar", "1"}, {"pCodigoEmpresa", "1"}, {"pDescontarMesAnterior", "1"}};
    // The later value wins here too. In the week 02/06 to 06/06, three typed days leave contract 5
    // with 05/06 and 06/06. With pDescontarMesAnterior "0" the days come from the absence window
    // 01/05 to 10/05 instead: the absence from 05/05 to 08/05 is four days, the first four of the
    // week are dropped, and 06/06 alone is left with DIASFALTA 4.
    v.insert(v.end(), extra.begin(), extra.end());
    Rodar("TnMoxDPCalculoBeneficio", v);
  }

  // Quantities by (contract, "dd/mm") of meal type 1 / of the benefit.
  static std::map<std::pair<int, std::string>, double> Dias(const std::string& sql) {
    // The query must return contract, day and quantity in that order, since the columns are read
    // by position. A day without a row has no entry, which tests tell apart with find or count,
    // and no rows at all give an empty map. The key holds neither the company nor the year, so the
    // callers limit the query to company 1, and a second row for the same contract and day would
    // replace the first.
    std::map<std::pair<int, std::string>, double> r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next())
      r[{ds->Fields(0)->AsInteger(), pl::FormatDateTime("dd/mm", ds->Fields(1)->AsDateTime())}] =
          ds->Fields(2)->AsFloat();
    return r;
  }
  // The type has to be fixed because meal scale 10 writes types 1 and 2 for the same contract and
  // day, and the key of the map does not hold the type. The default 1 is the type that kCasosDia
  // describes. Only quantities come back, not prices: type 2 has a row of quantity on 13/06 as on
  // 16/06, but its value is 0 on the first and 10 on the second, so the test reads that by SQL.
  static std::map<std::pair<int, std::string>, double> DiasRefeicao(int tipo = 1) {
    return Dias("SELECT CODIGOFUNCCONTR, DATAREFEICAO, QTDEREFEICAO FROM REFEICAOQTDEDET WHERE CODIGOEMPRESA = 1 "
                "AND CODIGOTIPOREFEICAO = " + std::to_string(tipo));
  }
  // Has no filter by type, unlike the meals. This is enough while a contract has a single benefit
  // type on a day, as with scale 20 or scale 21; a fixture with two types on one day would show
  // only one of them here.
  static std::map<std::pair<int, std::string>, double> DiasBeneficio() {
    return Dias("SELECT CODIGOFUNCCONTR, DATABENEFICIO, QTDEBENEFICIO FROM BENEFICIOQTDEDET WHERE CODIGOEMPRESA = 1");
  }

  // The lines of the tree that contain `parte`, in order.
  std::vector<std::string> Linhas(const std::string& parte) const {
    // Lines are collected parent first, then its children, before the next sibling, which is the
    // order in which the tree reads from top to bottom. The match is a case-sensitive comparison
    // of bytes, so accents in `parte` must be written as the screen writes them.
    std::vector<std::string> r;
    // Held in a std::function because the lambda calls itself, and a lambda stored in an auto
    // variable cannot name itself in its own body. It captures by reference and is used only
    // inside this call, so r and parte outlive it.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore_.Filhos(id)) {
        const std::string& t = arvore_.No(f)->Texto;
        if (t.find(parte) != std::string::npos) r.push_back(t);
        // Goes down even when the line itself did not match, so a message nested under a company
        // or another heading is found at any depth.
        visitar(f);
      }
    };
    // Starts from node 0 and looks at its children, so the text of node 0 itself is never compared
    // or returned.
    visitar(0);
    return r;
  }

  // The message of what the screen raised ("" when nothing).
  template <class F>
  static std::string Falha(F&& f) {
    // Turns a stopped run into a value, so the test can go on and check what the run left behind.
    // When contract 4 has no work scale, the message is "Funcionário sem escala!", contracts 1, 2
    // and 3 keep their headers, and from contract 4 on there are none. Something thrown that is
    // not a std::exception is not caught and fails the test.
    try {
      f();
    } catch (const std::exception& e) {
      // The text is copied into the returned string before the exception object is gone, so the
      // result stays valid after the handler ends.
      return e.what();
    }
    return {};
  }

  // Null when SetUp skipped. It is released with the fixture, after TearDown has unloaded the
  // plugin, so the screens never outlast their database.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // Filled by the destructor inside Rodar. In a test that runs both screens without a check in
  // between, Linhas sees the messages of the second one only.
  pl::TnListaMensagem arvore_;
};

// contract, day, meal quantity of type 1, benefit quantity (-1: no row)
struct TCasoDia {
  // A contract of company 1, as the queries behind DiasRefeicao and DiasBeneficio return no other
  // company.
  int contrato;
  // Written as "dd/mm" with both zeros, because it is looked up as text in the maps: "7/6" would
  // never be found and would read as a day without a row.
  const char* dia;
  // -1 is what the test puts in place of a missing entry, so it means that no row was written. A
  // row stored with quantity 0 would give 0 and fail the comparison, which is how the table also
  // checks that days without quantity are not recorded.
  double refeicao, beneficio;
  // Not compared with anything; it is printed with the contract and the day when a comparison
  // fails, so that a failure inside the loop can be told from the others.
  const char* o_que;
};
// Each expectation follows from scales 10 and 20, with 1 for a weekday, 2 for Saturday, 0 for
// Sunday and 3 for a holiday. On 12/06, a Thursday, contract 1 gets 3 because scale 2 has
// TABELAFERIADO 0 and uses the establishment's table 2, where kFixture put that day. On 19/06
// contract 1 gets 1 and contract 2 gets 3, because scale 3 names table 1 itself. Contract 4 gets
// nothing on 17/06: its absence from 16/06 has only a foreseen end and situation 20 reduces, while
// situation 21 of contract 2 does not.
inline const TCasoDia kCasosDia[] = {
    {1, "07/06", 2, 2, "Saturday of a working schedule: the Saturday quantity"},
    {1, "04/06", 1, 1, "Wednesday"},
    {1, "12/06", 3, 3, "holiday of the establishment's table"},
    {1, "19/06", 1, 1, "a holiday of another table"},
    {1, "08/06", -1, -1, "Sunday without quantity"},
    {2, "07/06", -1, -1, "Saturday schedule: no meal, no benefit"},
    {2, "19/06", 3, 3, "holiday of the scale's own table"},
    {2, "02/06", 1, 1, "absence of a situation that does not reduce"},
    {3, "07/06", 2, 2, "scale changed after the Monday before the period: the new one"},
    {4, "13/06", 1, 1, "before the absence"},
    {4, "17/06", -1, -1, "absence without end that reduces"},
    {5, "07/06", 2, 2, "the demo's scale: a working Saturday (4 h), the Saturday quantity"},
    {5, "08/06", -1, -1, "the demo's scale: Sunday rest"},
    {6, "13/06", -1, -1, "before the admission"},
    {6, "16/06", 1, 1, "admission day"},
    {7, "03/06", 1, 1, "fortnight, first week"},
    {7, "10/06", -1, -1, "fortnight, second week off"},
    {7, "17/06", 1, 1, "fortnight, first week again"},
};

}  // namespace teste_refeicao_beneficio

// Expand it once for each fixture, where the names of teste_refeicao_beneficio are visible, such
// as inside that namespace: TCasoDia, kCasosDia and TValores are used unqualified, and deriving
// from the fixture does not bring them into scope. The notes in the body must be block comments,
// since a line comment would run on through the backslashes and swallow the following code, and
// each line but the last needs its backslash. The test names become part of the generated classes,
// so two expansions need different fixtures.
#define CASOS_CALCULO_REFEICAO_BENEFICIO(Fixture)                                                                 \
  TEST_F(Fixture, DayCasesOfBothScreens) {                                                                     \
    Refeicao();                                                                                                \
    Beneficio();                                                                                               \
    const auto refeicao = DiasRefeicao();                                                                      \
    const auto beneficio = DiasBeneficio();                                                                    \
    for (const TCasoDia& c : kCasosDia) {                                                                      \
      const auto r = refeicao.find({c.contrato, c.dia});                                                       \
      const auto b = beneficio.find({c.contrato, c.dia});                                                      \
      EXPECT_EQ(r == refeicao.end() ? -1 : r->second, c.refeicao) << c.contrato << " " << c.dia << ": " << c.o_que; \
      EXPECT_EQ(b == beneficio.end() ? -1 : b->second, c.beneficio) << c.contrato << " " << c.dia << ": " << c.o_que; \
    }                                                                                                          \
    /* type 2 costs nothing before its first value */                                                         \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDEDET WHERE CODIGOFUNCCONTR = 1 AND CODIGOTIPOREFEICAO = 2" \
                     " AND DATAREFEICAO = DATE '2025-06-13' AND VALORREFEICAO = 0"), 1);                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDEDET WHERE CODIGOFUNCCONTR = 1 AND CODIGOTIPOREFEICAO = 2" \
                     " AND DATAREFEICAO = DATE '2025-06-16' AND VALORREFEICAO = 10"), 1);                       \
    /* one header per contract; the open absence with a foreseen end is reported */                           \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDE WHERE COMPETREFEICAO = DATE '2025-06-01'"), 7);         \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM BENEFICIOQTDE WHERE COMPET = DATE '2025-06-01'"), 7);                \
    EXPECT_EQ(Linhas("Afastado na competência sem Data do Término preenchida").size(), 1u);                   \
    EXPECT_EQ(Linhas("Concluído").size(), 1u);                                                                 \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CLCVR"), 0);                                                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CLCBENEFICIO"), 0);                                                 \
  }                                                                                                            \
                                                                                                               \
  /* every day absent: a header, no day and the zero warning */                                               \
  TEST_F(Fixture, MealsOfAnEmployeeAbsentAllThePeriod) {                                                       \
    Sql("UPDATE AFASTAMENTO SET DATAAFAST = DATE '2025-05-01' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4"); \
    Refeicao({{"Funcionarios", "4"}});                                                                         \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDE WHERE CODIGOFUNCCONTR = 4"), 1);                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDEDET WHERE CODIGOFUNCCONTR = 4"), 0);                     \
    const auto zerados = Linhas("Ficou com valor zerado.");                                                    \
    ASSERT_EQ(zerados.size(), 1u);                                                                             \
    EXPECT_EQ(zerados[0].rfind("Funcionario 4 - ", 0), 0u) << zerados[0];                                      \
  }                                                                                                            \
                                                                                                               \
  /* three typed days: the first three meal days of each by-day line; a fixed */                               \
  /* line only after a by-day line that skipped them, never as the first one */                                \
  TEST_F(Fixture, TypedDaysSkipTheFirstMealDaysOfEachByDayLine) {                                              \
    Sql("UPDATE FUNCESCALAVALEREFEICAO SET CODIGOESCALAREFEICAO = 11 WHERE CODIGOFUNCCONTR = 5");              \
    for (const char* linha : {"(11, 100, 1, 2, 0, 0, 0, 0, 5)", "(11, 100, 2, 1, 1, 0, 0, 0, 0)",             \
                              "(11, 100, 3, 2, 0, 0, 0, 0, 4)"})                                               \
      Sql(std::string("INSERT INTO ESCALAREFEICAODET (CODIGOESCALAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, "  \
                      "CONFORME, QTDEUTIL, QTDESABADO, QTDEDOMINGO, QTDEFERIADO, QTDEFIXA) VALUES ") + linha);   \
    Refeicao({{"Funcionarios", "1..5"}, {"pDescontarMesAnterior", "2"}, {"pDiasDescontar", "3"}});             \
    for (int tipo : {1, 2}) {                                                                                  \
      const auto dias = DiasRefeicao(tipo);                                                                    \
      for (const char* d : {"02/06", "03/06", "04/06"}) EXPECT_EQ(dias.count({1, d}), 0u) << tipo << " " << d;  \
      EXPECT_EQ(dias.count({1, "05/06"}), 1u) << tipo;                                                         \
    }                                                                                                          \
    EXPECT_EQ(DiasRefeicao(1).count({5, "01/06"}), 0u); /* fixed line first: skipped */                        \
    const auto porDia = DiasRefeicao(2);                                                                       \
    EXPECT_EQ(porDia.count({5, "04/06"}), 0u);                                                                 \
    EXPECT_EQ(porDia.count({5, "05/06"}), 1u);                                                                 \
    const auto fixa = DiasRefeicao(3);                                                                         \
    ASSERT_EQ(fixa.count({5, "30/06"}), 1u); /* dated on the last day of the line before */                   \
    EXPECT_EQ(fixa.at({5, "30/06"}), 4);                                                                       \
    EXPECT_EQ(Contar("SELECT DIASFALTA FROM REFEICAOQTDE WHERE CODIGOFUNCCONTR = 5"), 3);                       \
  }                                                                                                            \
                                                                                                               \
  /* "Não": nothing removed, days already there kept, the others written; */                                   \
  /* the days recorded before count, so nobody is left at zero */                                              \
  TEST_F(Fixture, MealsRecalculatedWithoutRemovingKeepTheRecordedDays) {                                       \
    Refeicao();                                                                                                \
    const int antes = Contar("SELECT COUNT(*) FROM REFEICAOQTDEDET");                                          \
    Sql("UPDATE REFEICAOQTDEDET SET QTDEREFEICAO = 9 WHERE CODIGOFUNCCONTR = 1 AND DATAREFEICAO = DATE '2025-06-04'" \
        " AND CODIGOTIPOREFEICAO = 1");                                                                        \
    Sql("DELETE FROM REFEICAOQTDEDET WHERE CODIGOFUNCCONTR = 1 AND DATAREFEICAO = DATE '2025-06-05'");          \
    Refeicao({{"Recalcular", "3"}});                                                                           \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDEDET"), antes);                                          \
    EXPECT_EQ(DiasRefeicao().at({1, "04/06"}), 9);                                                             \
    EXPECT_EQ(DiasRefeicao().at({1, "05/06"}), 1);                                                             \
    EXPECT_TRUE(Linhas("Ficou com valor zerado.").empty());                                                    \
    EXPECT_EQ(Linhas("Concluído").size(), 1u);                                                                 \
  }                                                                                                            \
                                                                                                               \
  /* a day the database refuses for another reason is no silent loss: the */                                   \
  /* employee is undone and the run ends with the database's message */                                        \
  TEST_F(Fixture, RefusedDayEndsTheRunAndUndoesTheEmployee) {                                                  \
    Sql("ALTER TABLE REFEICAOQTDEDET ADD CONSTRAINT CK_TESTEREFEICAO CHECK (QTDEREFEICAO < 3)");               \
    EXPECT_NE(pl::UpperCase(Falha([&] { Refeicao(); })).find("CK_TESTEREFEICAO"), std::string::npos);          \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDE"), 0); /* contract 1: its holiday has 3 meals */       \
    EXPECT_TRUE(Linhas("Concluído").empty());                                                                  \
    Sql("ALTER TABLE BENEFICIOQTDEDET ADD CONSTRAINT CK_TESTEBENEFICIO CHECK (QTDEBENEFICIO < 3)");            \
    EXPECT_NE(pl::UpperCase(Falha([&] { Beneficio(); })).find("CK_TESTEBENEFICIO"), std::string::npos);        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM BENEFICIOQTDE"), 0);                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CLCVR"), 0);                                                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CLCBENEFICIO"), 0);                                                 \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ConvocationSelectsOnlyItsIntermittentWorkers) {                                              \
    Sql("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 111 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");         \
    Refeicao();                                                                                                \
    Beneficio();                                                                                               \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDE WHERE CODIGOFUNCCONTR = 2"), 0);                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM BENEFICIOQTDE WHERE CODIGOFUNCCONTR = 2"), 0);                       \
    Sql("INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DATAINICIAL, DATAFINAL) "        \
        "VALUES (1, 5, DATE '2025-06-01', DATE '2025-06-30')");                                                \
    Sql("INSERT INTO FUNCCONTRINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, SITUACAO) "      \
        "VALUES (1, 2, 5, 0)");                                                                                \
    Sql("DELETE FROM REFEICAOQTDEDET");                                                                        \
    Sql("DELETE FROM REFEICAOQTDE");                                                                           \
    Sql("DELETE FROM BENEFICIOQTDEDET");                                                                       \
    Sql("DELETE FROM BENEFICIOQTDE");                                                                          \
    Refeicao({{"PConvocacao", "5"}});                                                                          \
    Beneficio({{"PConvocacao", "5"}});                                                                         \
    EXPECT_EQ(Contar("SELECT COUNT(DISTINCT CODIGOFUNCCONTR) FROM REFEICAOQTDEDET"), 1);                        \
    EXPECT_EQ(Contar("SELECT MIN(CODIGOFUNCCONTR) FROM REFEICAOQTDEDET"), 2);                                  \
    EXPECT_EQ(Contar("SELECT COUNT(DISTINCT CODIGOFUNCCONTR) FROM BENEFICIOQTDEDET"), 1);                       \
    EXPECT_EQ(Contar("SELECT MIN(CODIGOFUNCCONTR) FROM BENEFICIOQTDEDET"), 2);                                 \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, RefusedCompanyGivesOneErrorAndTheNextCompanyIsCalculated) {                                  \
    Sql("INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALAREFEICAO) " \
        "VALUES (2, 1, DATE '2025-01-01', 10)");                                                               \
    Sql("INSERT INTO FUNCBENEFICIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALABENEFICIO) "      \
        "VALUES (2, 1, DATE '2025-01-01', 20)");                                                               \
    pl::ControleUsuario()->SetRegraAcao(                                                                       \
        [](int empresa, int, pl::TDateTime, pl::TDateTime) { return empresa == 1 ? "Usuário sem acesso" : ""; }); \
    Refeicao({{"Empresas", "1..2"}});                                                                          \
    EXPECT_EQ(Linhas("Usuário sem acesso").size(), 1u);                                                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDE WHERE CODIGOEMPRESA = 1"), 0);                          \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDE WHERE CODIGOEMPRESA = 2"), 1);                          \
    Beneficio({{"pCodigoEmpresa", "1..2"}});                                                                   \
    EXPECT_EQ(Linhas("Usuário sem acesso").size(), 1u);                                                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM BENEFICIOQTDE WHERE CODIGOEMPRESA = 1"), 0);                         \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM BENEFICIOQTDE WHERE CODIGOEMPRESA = 2"), 1);                         \
  }                                                                                                            \
                                                                                                               \
  /* no work scale: the run ends there, that employee undone, the earlier kept */                              \
  TEST_F(Fixture, EmployeeWithoutWorkScaleEndsTheRun) {                                                        \
    Sql("DELETE FROM FUNCESCALA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");                             \
    EXPECT_EQ(Falha([&] { Refeicao(); }), "Funcionário sem escala!");                                          \
    EXPECT_TRUE(Linhas("Concluído").empty());                                                                  \
    EXPECT_EQ(Falha([&] { Beneficio(); }), "Funcionário sem escala!");                                         \
    for (const char* t : {"REFEICAOQTDE", "BENEFICIOQTDE"}) {                                                  \
      const std::string base = std::string("SELECT COUNT(*) FROM ") + t + " WHERE CODIGOFUNCCONTR ";            \
      EXPECT_EQ(Contar(base + "IN (1, 2, 3)"), 3) << t;                                                        \
      EXPECT_EQ(Contar(base + ">= 4"), 0) << t;                                                                \
    }                                                                                                          \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CLCVR"), 0);                                                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CLCBENEFICIO"), 0);                                                 \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ScaleWithoutDaysIsAConfigurationError) {                                                     \
    Sql("UPDATE FUNCESCALA SET CODIGOESCALA = 99 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");            \
    EXPECT_EQ(Falha([&] { Refeicao(); }),                                                                      \
              "Verifique o Cadastro de Escalas, Horários, Histórico de Escala, etc. Erro de Configuração!");    \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDE"), 0);                                                 \
  }                                                                                                            \
                                                                                                               \
  /* the period checks of both screens, before anything is written */                                          \
  TEST_F(Fixture, PeriodChecksOfBothScreens) {                                                                 \
    const struct {                                                                                             \
      const char *ini, *fim, *falha;                                                                           \
    } casos[] = {                                                                                              \
        {"01/06/2025", "02/07/2025", ""},                                                                      \
        {"01/06/2025", "03/07/2025", "Data Inicial e Final %s não podem ter mais de 32 dias de diferença!"},   \
        {"01/05/2025", "20/05/2025", ""},                                                                      \
        {"30/04/2025", "20/05/2025", "Data inicial excedeu o limite de um mês antes da competência"},         \
        {"15/07/2025", "31/07/2025", ""},                                                                      \
        {"15/07/2025", "01/08/2025", "Data final excedeu o limite de um mês depois da competência"},          \
        {"10/06/2025", "09/06/2025", "Data final não pode ser menor que a data inicial!"},                      \
    };                                                                                                         \
    for (const auto& c : casos)                                                                                \
      for (const bool refeicao : {true, false}) {                                                              \
        std::string esperado = c.falha;                                                                        \
        if (const auto p = esperado.find("%s"); p != std::string::npos)                                        \
          esperado.replace(p, 2, refeicao ? "do Vale Refeição" : "do Vale Benefício");                         \
        const TValores v = {{"DataInicial", c.ini}, {"DataFinal", c.fim}};                                     \
        const char* cabecalhos = refeicao ? "SELECT COUNT(*) FROM REFEICAOQTDE" : "SELECT COUNT(*) FROM BENEFICIOQTDE"; \
        if (!esperado.empty()) Sql(refeicao ? "DELETE FROM REFEICAOQTDEDET" : "DELETE FROM BENEFICIOQTDEDET");  \
        if (!esperado.empty()) Sql(refeicao ? "DELETE FROM REFEICAOQTDE" : "DELETE FROM BENEFICIOQTDE");        \
        EXPECT_EQ(Falha([&] { refeicao ? Refeicao(v) : Beneficio(v); }), esperado) << c.ini << " " << c.fim;    \
        EXPECT_EQ(Contar(cabecalhos) == 0, !esperado.empty()) << c.ini << " " << c.fim;                         \
      }                                                                                                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CompanyWithoutBenefitsContributesNobody) {                                                   \
    Sql("UPDATE CFGEMPRESAMOX SET UTILBENEFICIO = 1 WHERE CODIGOEMPRESA = 1");                                 \
    Beneficio();                                                                                               \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM BENEFICIOQTDE"), 0);                                                \
    EXPECT_EQ(Linhas("Concluído").size(), 1u);                                                                 \
  }                                                                                                            \
                                                                                                               \
  /* "Somente Não Calculados": those with headers left out and warned; an */                                   \
  /* empty choice leaves everyone out */                                                                       \
  TEST_F(Fixture, BenefitsProcessedByTheirStoredHeaders) {                                                     \
    Beneficio();                                                                                               \
    const int dias = Contar("SELECT COUNT(*) FROM BENEFICIOQTDEDET");                                          \
    Sql("DELETE FROM BENEFICIOQTDEDET WHERE CODIGOFUNCCONTR = 1");                                             \
    Sql("DELETE FROM BENEFICIOQTDE WHERE CODIGOFUNCCONTR = 1");                                                \
    Beneficio({{"pProcessar", "3"}});                                                                          \
    EXPECT_EQ(Linhas("Ficou com valor zerado.").size(), 6u);                                                   \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM BENEFICIOQTDEDET"), dias);                                          \
    Beneficio({{"pProcessar", ""}});                                                                           \
    EXPECT_EQ(Linhas("Ficou com valor zerado.").size(), 7u);                                                   \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM BENEFICIOQTDEDET"), dias);                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, BenefitDaysToDiscount) {                                                                     \
    const TValores semana = {{"DataInicial", "02/06/2025"}, {"DataFinal", "06/06/2025"},                       \
                             {"pCodigoFuncContr", "5"}};                                                       \
    TValores digitados = semana;                                                                               \
    digitados.insert(digitados.end(), {{"pDescontarMesAnterior", "2"}, {"pDiasDescontar", "3"}});              \
    Beneficio(digitados);                                                                                      \
    auto dias = DiasBeneficio();                                                                               \
    EXPECT_EQ(dias.size(), 2u);                                                                                \
    EXPECT_EQ(dias.count({5, "05/06"}) + dias.count({5, "06/06"}), 2u);                                        \
    /* "Sim": four absent days of a ten-day window drop the first four days */                                 \
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "    \
        "VALUES (1, 5, DATE '2025-05-05', 1, 20, DATE '2025-05-08')");                                         \
    TValores janela = semana;                                                                                  \
    janela.insert(janela.end(), {{"pDescontarMesAnterior", "0"}, {"pDataInicialFaltas", "01/05/2025"},         \
                                 {"pDataFinalFaltas", "10/05/2025"}});                                         \
    Beneficio(janela);                                                                                         \
    dias = DiasBeneficio();                                                                                    \
    EXPECT_EQ(dias.size(), 1u);                                                                                \
    EXPECT_EQ(dias.count({5, "06/06"}), 1u);                                                                   \
    EXPECT_EQ(Contar("SELECT DIASFALTA FROM BENEFICIOQTDE WHERE CODIGOFUNCCONTR = 5"), 4);                      \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FixedBenefitQuantityIsOneItemOnThePeriodStart) {                                             \
    Sql("INSERT INTO FUNCBENEFICIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALABENEFICIO) "      \
        "VALUES (1, 5, DATE '2025-02-01', 21)");                                                               \
    Sql("INSERT INTO BENEFICIOESCALADET (CODIGOESCALABENEFICIO, CODIGOOUTEMP, TIPOBENEFICIO, CONFORME, VALOR) " \
        "VALUES (21, 201, 2, 2, 1.5)");                                                                        \
    Sql("INSERT INTO CFGBENEFICIO (CODIGOOUTEMP, TIPOBENEFICIO, DATAINICIAL, VALOR) "                          \
        "VALUES (201, 2, DATE '2025-01-01', 8)");                                                              \
    Beneficio({{"pCodigoFuncContr", "5"}});                                                                    \
    const auto dias = DiasBeneficio();                                                                         \
    ASSERT_EQ(dias.size(), 1u);                                                                                \
    EXPECT_EQ(dias.begin()->first, std::make_pair(5, std::string("01/06")));                                  \
    EXPECT_DOUBLE_EQ(dias.begin()->second, 1.5);                                                               \
  }                                                                                                            \
                                                                                                               \
  /* a closed eSocial period of the competence stops both screens */                                           \
  TEST_F(Fixture, ClosedESocialPeriodStopsBothScreens) {                                                       \
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "                \
        "VALUES (1, 1, 'S-1299', 8)");                                                                         \
    Sql("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "          \
        "VALUES (1, 1, DATE '2025-06-01', 1)");                                                                \
    EXPECT_NE(Falha([&] { Refeicao(); }).find("fechado"), std::string::npos);                                  \
    EXPECT_NE(Falha([&] { Beneficio(); }).find("fechado"), std::string::npos);                                 \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDE"), 0);                                                 \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM BENEFICIOQTDE"), 0);                                                \
  }
