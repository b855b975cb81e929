/*
 * Sets up a small payroll database for each test, drives the percentage adjustment through its
 * pages and operations, and reads the result back with plain SQL. Data moves in two steps: a run
 * over the salary bands writes rows to REAJUSTESALCONF as a numbered batch, and making that batch
 * effective moves them to FUNCSALARIO, with FUNCSALARIOPROF for teachers. The fixture class holds
 * the setup and the helpers, while the macro at the end holds the tests, so one body of cases
 * serves more than one fixture. The dialog answers, the external variables and the loaded module
 * outlive a single test, so setup and teardown must stay in step.
 */
#pragma once
// Cases of the percentage adjustment's operations and wizard pages, run
// unchanged on Firebird and on PostgreSQL. Company 1 at the alteration date
// 01/08/2025: Ana 1000 and Bruno 3000 (complement 100, advance 50) monthly,
// Carla 9.00 hourly, Davi a teacher with class types 3 (45.00) and 4
// (60.00), Eva 3500, Fábio 1200 admitted in the month, Gil 2000 already
// adjusted at the date; union 4 with a basic floor of 2200.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Container.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/ParamItem.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/salaryadjust/ReajustePercent.h"
#include "staffdesk/salaryadjust/nMoxDPReajustePercent.h"

namespace teste {

// Abstract fixture: it cannot be instantiated until a derived class names the database engine.
// GoogleTest builds a new object for each test, so the fields start empty every time, but the
// singletons that SetUp changes do not, and TearDown has to put those back. The helpers are
// protected because the test bodies are generated as classes derived from the fixture.
class CasosReajustePercent : public ::testing::Test {
 protected:
  // Answered by the concrete fixture to choose the engine. It is called from SetUp and not from a
  // constructor, because a virtual call made while the base is being constructed would not reach
  // the derived override.
  virtual pl::TTipoCon Tipo() const = 0;
  using Rasc = staffdesk::TnMoxDPReajustePercentRascunho;
  using Params = staffdesk::TnMoxDPReajustePercentParams;

  // Runs one statement with no parameters, so values are pasted into the text by the callers and a
  // literal containing a single quote has to arrive already doubled. It takes no connection
  // argument, so it can be used only after SetUp has opened the test database.
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }

  // The steps depend on each other: the database is opened before rows are written, and the module
  // is loaded before a page is created by name. The dialog answers are set before any page can ask
  // something. The data rows come last and are the same on both engines, so they keep to SQL that
  // both accept, such as the DATE 'yyyy-mm-dd' literal.
  void SetUp() override {
    // The engine is asked for here, once per test. A null result means that it is not available in
    // this environment, which the next step turns into a skipped test instead of a failed one.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp at once, so nothing after it runs and the test body is not
    // entered. GoogleTest still calls TearDown afterwards, with modulo_ null and telas_ empty,
    // which is why TearDown must cope with a half prepared fixture.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The pages are later created by their class name, so the module has to be in place first. The
    // handle is kept because TearDown must unload this same module.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Cleared here as well as in TearDown, so a test does not start from variables left by other
    // code that ran in the same process.
    pl::LimparExternalVars();
    // One instance for the whole process. What is set on it here stays in force after the test
    // ends, unless TearDown undoes it.
    auto& r = pl::TnRespostasDialogo::Instancia();
    // Has to come before the default answer and the recorder are set, so that these two are
    // applied to an emptied object.
    r.Limpar();
    // With yes as the default answer, the confirmation asked when a draft is made effective is
    // accepted without a user, and a button press in a test runs through to its end.
    r.SetPadrao(pl::TnRespostaPadrao::Sim);
    // Keeps the text of each dialog so that a test can check afterwards what was asked. The lambda
    // captures this fixture object, which is destroyed after the test, so the recorder must be
    // removed in TearDown or the singleton would call into freed memory.
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
    // Base rows that do not belong to a contract. Each motive has a TIPOALTERACAO equal to its
    // code, so a motive number in a test is also its kind: 5 takes no effect date, 1 and 7 do.
    // Company 3 gets no contracts and serves for draft rows that must stay apart from company 1.
    // The floor of 2200 is for union 4; Carla's expected hourly floor of 10 is 2200 / 220, and the
    // 13200 of ESCALA is 220 x 60. The last entry is two adjacent literals that the compiler
    // joins, so no comma may go between them.
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Empresa Três')",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (1, 'Dissídio', 1)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (5, 'Promoção', 5)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (7, 'Acordo', 7)",
             "INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL) VALUES (1, 13200)",
             "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (3, 'Teórica')",
             "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (4, 'Prática')",
             "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, NORMATBASICO, ESCALA) "
             "VALUES (0, 4, DATE '2025-01-01', 2200, '0')",
         })
      Sql(s);
    // One line per contract, each chosen to reach a different branch. Bruno is the one with a
    // complement and an advance: at 5% on the salary and 10% on the other two, integrated into the
    // salary, he gets 3000 + 150 + 100 + 10 + 50 + 5 = 3315. Ana and Bruno sit exactly on the
    // upper ends of the two default bands, and Eva lies above both. Changing an amount here
    // changes expected figures in many tests.
    const struct {
      int contrato;
      const char* nome;
      int tipo;
      double valor, complemento, antec;
      const char* adm;
    } contratos[] = {{1, "Ana", 1, 1000, 0, 0, "2020-01-10"},   {2, "Bruno", 1, 3000, 100, 50, "2020-01-10"},
                     {3, "Carla", 5, 9, 0, 0, "2020-01-10"},    {4, "Davi", 3, 1500, 0, 0, "2020-01-10"},
                     {5, "Eva", 1, 3500, 0, 0, "2020-01-10"},   {6, "Fábio", 1, 1200, 0, 0, "2025-08-05"},
                     {7, "Gil", 1, 2000, 0, 0, "2020-01-10"}};
    // Rows go in from the general to the particular: person, contract, assignments, salary. Each
    // later row repeats codes written by an earlier one, so the order should be kept when a table
    // is added.
    for (const auto& c : contratos) {
      // The contract number doubles as the person's code, which works because each person here has
      // one contract. The admission date becomes a complete SQL date literal once, and the same
      // text is then used as the start date of the contract, its assignments and its first salary.
      const std::string f = std::to_string(c.contrato), adm = std::string("DATE '") + c.adm + "'";
      // The name is pasted between single quotes as it stands, so a name added to the table above
      // must not contain an apostrophe.
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + f + ", '" + c.nome + "')");
      // DATAADM decides whether a contract counts as admitted in the month of the alteration.
      // Fábio, admitted on 05/08/2025, gets no draft row for an alteration on 01/08. For one on
      // 20/08 he is taken when pAdmitido is 1, and his 1200 falls in the 5% band and becomes 1260.
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
          "VALUES (1, " + f + ", " + f + ", 1, " + adm + ")");
      // Statement tails with two marks: % for the contract number and @ for the admission date.
      // FUNCLOCAL is written apart in one respect, its date column being DATATRANSF. Union 4 and
      // work scale 1 must match the rows inserted at the start of SetUp, because the floor test
      // reaches its 2200 through the union and its hourly value through the scale.
      for (const char* t : {"FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, %, @, 1)",
                            "FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, %, @, 4)",
                            "FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, %, @, 1)",
                            "FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, %, @, 1)"}) {
        // A fresh copy is needed for each contract, since the marks are replaced in place and the
        // literal has to serve the next one too.
        std::string s = std::string("INSERT INTO ") + t;
        // Each mark is replaced at its first occurrence, so a template must contain each exactly
        // once. If one were absent, find would return npos and replace would throw
        // std::out_of_range, ending SetUp with an error instead of writing a wrong row.
        s.replace(s.find('%'), 1, f);
        s.replace(s.find('@'), 1, adm);
        // For Fábio the last template has become INSERT INTO FUNCCARGO (...) VALUES (1, 6, DATE
        // '2025-08-05', 1).
        Sql(s);
      }
      // The first salary of each contract, with sequence 1 and motive 5. The motive matters to the
      // removal test: it removes rows of motive 1, so rows written here must carry another code to
      // be left alone. The description 'Salário' also has a use, because making a draft effective
      // is expected to carry the previous description over to the new row. std::to_string writes a
      // double with six decimals, so 9 goes in as 9.000000.
      Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, ANTECSAL, "
          "COMPLSAL, CODIGOMOTIVO, DESCRSAL) VALUES (1, " + f + ", " + adm + ", 1, " + std::to_string(c.tipo) + ", " +
          std::to_string(c.valor) + ", " + std::to_string(c.antec) + ", " + std::to_string(c.complemento) +
          ", 5, 'Salário')");
    }
    // Rows that do not fit the common pattern. Gil's second salary, 2100 from 01/08/2025, makes
    // him already adjusted at that date and brings FUNCSALARIO to 8 rows, 7 first salaries plus
    // this one. It also explains why a test that writes no salary still counts 1 row at that date.
    // Davi's class values 45 and 60 refer to his salary row by date and sequence 1, so they come
    // after it, and at 10% they become 49.50 and 66.
    for (const char* s : {
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
             "CODIGOMOTIVO, DESCRSAL) VALUES (1, 7, DATE '2025-08-01', 1, 1, 2100, 5, 'Promoção')",
             "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, STATUS) "
             "VALUES (1, 4, 3, DATE '2020-01-10', 0)",
             "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, STATUS) "
             "VALUES (1, 4, 4, DATE '2020-01-10', 0)",
             "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
             "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 4, DATE '2020-01-10', 1, 3, 45)",
             "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
             "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 4, DATE '2020-01-10', 1, 4, 60)",
         })
      Sql(s);
  }

  // Undoes SetUp in an order that matters: the pages go first, then the process-wide settings, and
  // the module last. It also runs after a skipped or failed SetUp, so it must not assume that
  // anything was created. The database object is not closed here; it goes with the fixture's
  // fields, after this method has returned.
  void TearDown() override {
    // The pages must be gone before the module is unloaded: destroying an object whose class code
    // lives in an unloaded library would jump to memory that is no longer mapped. Every page made
    // through Pagina is in this list, including one whose type was then refused.
    for (pl::TnComponent* c : telas_) pl::DestruirDMDefinitivo(c);
    // The pointers are dangling once the loop has finished, so they are dropped at once.
    telas_.clear();
    // The same process-wide object that SetUp configured. The three calls below take back what was
    // set there, so the next test or suite in this program starts without these answers.
    auto& r = pl::TnRespostasDialogo::Instancia();
    // An empty function replaces the lambda that holds a pointer to this fixture. Without this, a
    // dialog raised after the test would append to the perguntas_ of a destroyed object.
    r.SetRegistro({});
    // Takes back the automatic yes, so that code running later in the same process does not get
    // its questions confirmed by a setting made for this test.
    r.SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    r.Limpar();
    // Pages may have left variables behind while they ran; they are cleared so they cannot become
    // input to the next test.
    pl::LimparExternalVars();
    // Null when SetUp skipped or stopped before the module was loaded, and then there is nothing
    // to unload.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // A page created by name, its items set (the rest keep their defaults).
  template <class T>
  T& Pagina(const char* classe, std::vector<std::pair<std::string, std::string>> valores = {}) {
    // The class is looked up by name and a new instance is made on each call, so a test can hold
    // several pages of the same class at once, as the draft loading test does with three.
    pl::TnComponent* c = pl::CriarDMNovo(classe);
    // Recorded before the type check, so a page that turns out to be of the wrong kind is still
    // destroyed in TearDown. From here on telas_ is responsible for it, and the caller must not
    // delete it.
    telas_.push_back(c);
    // The checked cast proves that the created component is one of the screens that have items. A
    // null result leads to the exception below, which gives the class name and is easier to follow
    // than a crash on the first item.
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(c);
    if (!base) throw pl::Exception(std::string("tela não criada: ") + classe);
    // This second cast is not checked at run time: the caller must give a T that matches the class
    // name in the argument. A mismatch compiles and then gives undefined behaviour when the page
    // is used.
    T* t = static_cast<T*>(base);
    // The items are set one by one in the order given, through the same SetValue that the tests
    // use later to change them.
    for (auto& [a, v] : valores) t->Item(a).SetValue(v);
    // The reference stays valid until TearDown, so a test may keep using the page after creating
    // others; the growth of telas_ moves the stored pointers and not the pages.
    return *t;
  }
  // The usual generation items.
  static std::vector<std::pair<std::string, std::string>> Itens(
      std::vector<std::pair<std::string, std::string>> extra = {}) {
    // Eight items that describe an ordinary run over bands for company 1, with motive 1 and the
    // effect date equal to the alteration date. pOndeAtu 1 leaves complement and advance in their
    // own columns, while 2 merges them into the salary. pTipoReajuste 1 selects the band run; with
    // 0 the band page's action does nothing. Dates are text in day/month/year order, unlike the
    // literals used in the SQL. No pFuncs is given, so the selection is not narrowed to certain
    // contracts.
    std::vector<std::pair<std::string, std::string>> r = {{"pData", "01/08/2025"}, {"pCodigoMotivo", "1"},
                                                          {"pDataEfeito", "01/08/2025"}, {"pEmpresas", "1"},
                                                          {"pNormativo", "0"}, {"pAdmitido", "0"},
                                                          {"pOndeAtu", "1"}, {"pTipoReajuste", "1"}};
    // Merges the caller's items over the defaults by name. With pData = 20/08/2025 and pFuncs = 6,
    // pData is replaced where it stands and pFuncs is added at the end, which gives nine items.
    // The effect date keeps its default of 01/08/2025 in that case, because the two dates are not
    // tied to each other here.
    for (auto& e : extra) {
      // Reset for each extra item, so that one item replacing a default does not stop the next one
      // from being appended.
      bool achou = false;
      // The comma operator keeps both assignments under the one condition. The search covers items
      // appended earlier as well, so if the caller gives the same new name twice, the second value
      // wins and no duplicate is left.
      for (auto& x : r)
        if (x.first == e.first) x.second = e.second, achou = true;
      // A name that is not among the defaults goes at the end, so the items of a test are set on
      // the page after the usual ones.
      if (!achou) r.push_back(e);
    }
    // Returned by value, so a test can change its own list without touching the defaults that
    // another call will build.
    return r;
  }

  // One salary band as a test writes it: the range of current salaries it covers, then a
  // percentage and a fixed amount for each of salary, complement and advance. The field order is
  // also the order of the columns when a band is appended to the page's grid, and the brace
  // initialisers in the tests rely on it, so a new field in the middle would shift figures without
  // a compile error.
  struct Faixa {
    // Each new amount is the old one raised by the percentage, plus the fixed amount. The limit
    // test shows it: 1000 with 1000% and 99,999,999.99 gives 1000 x 11 + 99,999,999.99 =
    // 100,010,999.99, which is past the accepted maximum and is refused. Percentages are whole
    // numbers of percent, so 10 means 10% and not 0.10. The word final is special in C++ just in
    // certain places and is a valid member name here.
    double inicial, final, percSal, valorSal, percCompl, valorCompl, percAntec, valorAntec;
  };
  // Both ends of a band belong to it: Ana's 1000 is taken here and becomes 1100. Carla's 9.00 an
  // hour also falls in this range, because the bands compare the stored amount without regard to
  // the type of salary. Together with Bruno and Davi's two class types this makes the five draft
  // rows that the band test counts.
  static constexpr Faixa kFaixa10 = {0, 1000, 10, 0, 0, 0, 0, 0};
  // Starts a cent above the end of the previous band, since a start equal to the previous end is
  // refused. Bruno's 3000 is on its upper end and becomes 3150. The band stops there, so Eva with
  // 3500 finds no band and gets no draft row.
  static constexpr Faixa kFaixa5 = {1000.01, 3000, 5, 0, 0, 0, 0, 0};

  // The band page with its items and bands; the generation action pressed.
  staffdesk::TnMoxDPReajustePercentIntervalo& Gerar(std::vector<std::pair<std::string, std::string>> extra,
                                                    std::vector<Faixa> faixas = {kFaixa10, kFaixa5}) {
    // Each call makes a new band page, so one test can generate several drafts with different
    // items. The draft table is not cleared between calls; tests that look at one contract after a
    // second run delete the earlier rows first. The tests that run a screen through the host do
    // not come this way: they give the bands as a CSV file and reuse just Itens.
    auto& p = Pagina<staffdesk::TnMoxDPReajustePercentIntervalo>("TnMoxDPReajustePercentIntervalo", Itens(extra));
    // The eight figures go in by position, followed by a ninth column set to 0. An empty list
    // appends nothing, and the run is then expected to fail with the message that asks for salary
    // bands. The calculation's own check of the bands is not bypassed, because the rows go into
    // the same grid that the page's action reads.
    for (const Faixa& f : faixas)
      p.cdsIntervalo().AppendRecord({f.inicial, f.final, f.percSal, f.valorSal, f.percCompl, f.valorCompl, f.percAntec,
                                     f.valorAntec, 0});
    // Presses the button by name, as a user would, so that the page's own checks run before the
    // generation. A refusal comes out as an exception through this method, and for that reason
    // failing cases wrap the whole call in Mensagem.
    p.GetForm().ClicarBotao("nActEfetivarReajustesIntervalo");
    // After a successful run the page is still usable but its bands have been emptied, which the
    // first band test checks through this reference.
    return p;
  }

  // Reads the first column of the first row as a number. No row and a null value both give -1, and
  // the tests use that to say that nothing was written, for example for Eva, Fábio and Gil after a
  // band run. It fits these columns because the expected amounts are not negative. Since the
  // result is a double, computed amounts are compared with a tolerance of 0.001.
  static double Valor(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    // The end-of-data test must come first: with no row there is no current field value to
    // examine, and the short circuit keeps Fields from being asked for one.
    return ds->Eof() || ds->Fields(0)->IsNull() ? -1 : ds->Fields(0)->AsFloat();
  }
  // The argument begins at FROM, with any condition after it. COUNT gives one row even when
  // nothing matches, so an empty table yields 0 and not the -1 that Valor uses for a missing row.
  static int Contar(const std::string& sql) { return static_cast<int>(Valor("SELECT COUNT(*) " + sql)); }
  // Reads a column of one contract's draft row in company 1. The class type is 0 for an ordinary
  // salary, while a teacher has one row for each class type, so Davi's values are asked for with 3
  // and 4 and a call without the class type finds none of them. The batch is not part of the
  // condition: if the contract is in several batches, which row comes first is not defined, so the
  // table should hold one row per contract when this is used.
  static double Rascunho(const char* coluna, int contrato, int tipoAula = 0) {
    // The column name is pasted into the statement and must be numeric, since the value is read as
    // a double. It is given by the tests as a literal.
    return Valor(std::string("SELECT ") + coluna + " FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = 1 AND "
                 "CODIGOFUNCCONTR = " + std::to_string(contrato) + " AND CODIGOPROFTIPOAULA = " +
                 std::to_string(tipoAula));
  }
  // Looks just at salaries that start on 01/08/2025, the usual alteration date, and not at the
  // first salary of 2020. So -1 means that the contract has no salary at that date, as for Ana
  // before a draft is made effective. Gil has 2100 there from SetUp, and 2200 once his draft row
  // has updated it.
  static double Salario(const char* coluna, int contrato) {
    // The sequence is not in the condition, so this relies on one salary per contract at the date.
    // The effectuation test confirms that for Gil by counting his rows, because an update must not
    // leave a second one. Text and date columns, such as DESCRSAL and DATAEFEITO, are read with
    // their own queries in the tests.
    return Valor(std::string("SELECT ") + coluna + " FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND DATAINICIAL = "
                 "DATE '2025-08-01' AND CODIGOFUNCCONTR = " + std::to_string(contrato));
  }
  // A draft row written straight into the table.
  static void RascunhoDireto(int lote, int empresa, int contrato, int motivo, const char* efeito, double atual) {
    // Goes around the calculation, so loading and effectuation can be tested with batches,
    // companies and motives that a band run would not give. Just the six arguments vary: the
    // previous salary is 1000, the percentage 10 and the salary type 1 whatever the contract, so
    // the row need not add up. A test may give Bruno 3300 or Carla 12 this way. Company 3 has no
    // contracts, and a row for it is still accepted. A null effect date is written as SQL NULL,
    // not as an empty literal, which would not be a valid date.
    Sql("INSERT INTO REAJUSTESALCONF (CODIGOSINDDISSIDIO, CODIGOREAJUSTESALCONF, CODIGOEMPRESA, CODIGOESTAB, "
        "CODIGOFUNCCONTR, DATAINICIAL, TIPOSALARIO, SALARIOANTERIOR, ANTECIPACAOANTERIOR, COMPLEMENTOANTERIOR, "
        "PERCENTUAL, SALARIOATUAL, ANTECIPACAOATUAL, COMPLEMENTOATUAL, CODIGOPROFTIPOAULA, ORIGEMDADO, "
        "CODIGOUSUARIO, CODIGOMOTIVO, EFETIVARREAJUSTE, SEQFUNCSALARIO, DATAEFEITO) VALUES (0, " +
        std::to_string(lote) + ", " + std::to_string(empresa) + ", 1, " + std::to_string(contrato) +
        ", DATE '2025-08-01', 1, 1000, 0, 0, 10, " + std::to_string(atual) + ", 0, 0, 0, 1, 0, " +
        std::to_string(motivo) + ", 1, 1, " + (efeito ? std::string("DATE '") + efeito + "'" : "NULL") + ")");
  }
  // Looks for part of a text among the dialogs recorded during this test. The comparison is byte
  // by byte, so accents and capitals must match. It tells that something was asked, not how it was
  // answered; the answer is the default set in SetUp.
  bool Perguntou(const std::string& trecho) const {
    // The list holds everything since SetUp, in the order asked, so a text found here may come
    // from an earlier step of the same test.
    for (const auto& p : perguntas_)
      if (p.find(trecho) != std::string::npos) return true;
    // Also the result when no dialog appeared at all, so a failed check does not tell a different
    // question from none.
    return false;
  }
  // Turns the outcome of an action into text that can be compared with the expected message in one
  // assertion. Use it when the exception should reach the test. Runs through the host are
  // different: there the refusal comes back in the Codigo and Mensagem of the result.
  static std::string Mensagem(const std::function<void()>& f) {
    try {
      // A reference captured by the lambda lets the action change local variables of the test, so
      // state can be checked after the failure, for example that the draft table still has its 2
      // rows.
      f();
    } catch (const std::exception& e) {
      // The text is copied into the returned string while the exception is still alive, since the
      // pointer from what() is not valid after the handler ends. An exception not derived from
      // std::exception is not caught here and ends the test as a failure.
      return e.what();
    }
    // A fixed text for an action that did not fail. An assertion that expected a message then
    // prints this in its output, which shows directly that the refusal did not happen.
    return "(sem erro)";
  }
  // Searches the message tree of a page after flattening it to text, so a message is found at
  // whatever depth it was added. Effectuation uses such a message for a row it refuses while the
  // other rows go through: Carla's row, of motive 5 with an effect date, stays in the draft and
  // leaves a line there, and no exception is raised.
  static bool TemLinha(const pl::TnListaMensagem& arvore, const std::string& trecho) {
    return arvore.ParaTexto().find(trecho) != std::string::npos;
  }

  // Has nothing to do with the factory. A test registers it under the factory's name to get the
  // container's message for an unsupported interface. It is given as both interface and
  // implementation, so it must stay a class that can be instantiated. The same test then registers
  // the original factory again, because the container is shared and later tests in the process
  // need it.
  struct OutraInterface {
    // Makes the type polymorphic and lets an object be destroyed through a pointer to it, as an
    // interface held by a container should allow.
    virtual ~OutraInterface() = default;
  };

  // Owns the test database. It is null when the engine is not available. Being a field, it is
  // destroyed after TearDown, so the pages have already been destroyed when the database goes
  // away.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Null until the module has been loaded; TearDown uses that to know whether there is something
  // to unload. No page may outlive it.
  pl::TnModulo modulo_ = nullptr;
  // The pages created in this test, in order of creation. They are plain pointers, but the fixture
  // is responsible for them: Pagina adds them and TearDown destroys them. A test must not destroy
  // one itself, or it would be destroyed twice.
  std::vector<pl::TnComponent*> telas_;
  // Texts of the dialogs shown, filled by the recorder set in SetUp and read by Perguntou. It is
  // not cleared within a test, and it starts empty in the next one because that has a new fixture
  // object.
  std::vector<std::string> perguntas_;
};

// Defines the tests for a concrete fixture, to be expanded once for each. The argument must be a
// plain class name, because TEST_F pastes it into the names of the generated classes. The body is
// one logical line, so each line but the last ends in a backslash and comments inside must use the
// block form; a line comment would swallow the rest. Inside an assertion, commas between braces
// split macro arguments unless parentheses enclose them, as the call to Mensagem does. Tests that
// change the container or the output settings put them back themselves, since TearDown does not.
#define CASOS_REAJUSTE_PERCENT(Fixture)                                                                          \
  TEST_F(Fixture, FactoryGivesAnOperationForEveryCodeButFiveAndSeven) {                                          \
    auto f = staffdesk::ReajustePercentFactory();                                                                \
    for (int t : {0, 1, 2, 3, 4, 6}) EXPECT_NE(f->Criar(t), nullptr) << t;                                      \
    for (int t : {5, 7})                                                                                          \
      EXPECT_EQ(Mensagem([&] { f->Criar(t); }),                                                                  \
                "TReajustePercentFactory: Utilize um \"Tipo Reajuste\" válido.");                               \
    /* The band page with type 5 raises the same. */                                                            \
    EXPECT_EQ(Mensagem([&] { Gerar({{"pTipoReajuste", "5"}}); }),                                                \
              "TReajustePercentFactory: Utilize um \"Tipo Reajuste\" válido.");                                 \
    /* A replacement keeps its parameters and does no work: the grid it is given is emptied. */              \
    pl::TnClientDataSet grade;                                                                                   \
    grade.AddField("SalInicial", pl::ftFloat);                                                                   \
    grade.CreateDataSet();                                                                                       \
    grade.AppendRecord({100.0});                                                                                 \
    staffdesk::TReajustePercentParams params;                                                                    \
    for (int t : {2, 3}) {                                                                                       \
      if (grade.IsEmpty()) grade.AppendRecord({100.0});                                                          \
      f->Criar(t)->SetParams(&params)->SetClientDataSet(&grade)->Executar();                                     \
      EXPECT_TRUE(grade.IsEmpty()) << t;                                                                         \
    }                                                                                                            \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                                \
    EXPECT_EQ(Contar("FROM FUNCSALARIO"), 8);                                                                    \
    /* The container's messages: nothing registered, another interface registered. */                         \
    pl::Container().Remover("IReajustePercentFactory");                                                          \
    const std::string m = Mensagem([] { staffdesk::ReajustePercentFactory(); });                                \
    EXPECT_EQ(m.rfind("TContainerDependencia: Erro ao buscar Classe \"", 0), 0u) << m;                           \
    EXPECT_NE(m.find("\". Verifique se a unit da classe está sendo inicializada"), std::string::npos) << m;      \
    pl::Container().Registrar<OutraInterface, OutraInterface>("IReajustePercentFactory");                       \
    EXPECT_EQ(Mensagem([] { staffdesk::ReajustePercentFactory(); }), "TContainerDependencia: Interface não suportada"); \
    pl::Container().Registrar("IReajustePercentFactory", [f] { return std::static_pointer_cast<void>(f); },      \
                              typeid(staffdesk::IReajustePercentFactory).name());                                \
    EXPECT_EQ(staffdesk::ReajustePercentFactory(), f);                                                           \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, BandsPickTheSalariesSkipTheAdjustedAndTheAdmittedAndShareOneBatch) {                           \
    RascunhoDireto(7, 3, 1, 1, nullptr, 10);                                                                     \
    auto& p = Gerar({});                                                                                          \
    EXPECT_TRUE(p.cdsIntervalo().IsEmpty()); /* the bands are emptied by the run */                            \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 1), 1100, 0.001);                                                       \
    EXPECT_NEAR(Rascunho("PERCENTUAL", 1), 10, 0.001);                                                           \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 2), 3150, 0.001); /* 3.000,00 takes the second band */                \
    EXPECT_NEAR(Rascunho("COMPLEMENTOATUAL", 2), 100, 0.001);                                                    \
    EXPECT_EQ(Rascunho("SALARIOATUAL", 5), -1); /* 3.500,00 above every band */                                \
    EXPECT_EQ(Rascunho("SALARIOATUAL", 6), -1); /* admitted in the month */                                    \
    EXPECT_EQ(Rascunho("SALARIOATUAL", 7), -1); /* already at the date */                                      \
    /* A teacher's class types carry their adjusted class values. */                                          \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 4, 3), 49.5, 0.001);                                                    \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 4, 4), 66, 0.001);                                                      \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF WHERE CODIGOREAJUSTESALCONF = 8 AND CODIGOEMPRESA = 1"), 5);          \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = 1 AND DATAEFEITO = DATE '2025-08-01' AND "     \
                     "ORIGEMDADO = 1 AND EFETIVARREAJUSTE = 1 AND CODIGOMOTIVO = 1"), 5);                        \
    /* Admitted on 05/08: in the month of an alteration on 20/08, taken only with "Admitido Mês". */          \
    Sql("DELETE FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = 1");                                                  \
    EXPECT_NE(Mensagem([&] { Gerar({{"pData", "20/08/2025"}, {"pFuncs", "6"}}); }).find("já possuem histórico"), \
              std::string::npos);                                                                                \
    Gerar({{"pData", "20/08/2025"}, {"pAdmitido", "1"}, {"pFuncs", "6"}});                                       \
    EXPECT_NEAR(Valor("SELECT SALARIOATUAL FROM REAJUSTESALCONF WHERE CODIGOFUNCCONTR = 6"), 1260, 0.001);       \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, DestinationRoundingAndTheUnionFloor) {                                                         \
    /* Integrar Salário: complement and advance, with their increases, go into the salary. */                 \
    Gerar({{"pOndeAtu", "2"}, {"pFuncs", "2"}}, {{0, 5000, 5, 0, 10, 0, 10, 0}});                               \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 2), 3000 + 100 + 50 + 150 + 10 + 5, 0.001);                             \
    EXPECT_EQ(Rascunho("COMPLEMENTOATUAL", 2), 0);                                                               \
    EXPECT_EQ(Rascunho("ANTECIPACAOATUAL", 2), 0);                                                               \
    Sql("DELETE FROM REAJUSTESALCONF");                                                                          \
    /* Rounding to 10 for monthly salaries only. */                                                            \
    Gerar({{"pArredondar", "10"}, {"pFuncs", "1;3"}}, {{0, 5000, 10.5, 0, 0, 0, 0, 0}});                        \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 1), 1110, 0.001);                                                       \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 3), 9.95, 0.001);                                                       \
    Sql("DELETE FROM REAJUSTESALCONF");                                                                          \
    /* No qualifying normative row: the basic floor, by 220 hours for an hourly salary. */                     \
    Gerar({{"pNormativo", "1"}, {"pFuncs", "1;3"}}, {{0, 5000, 10, 0, 0, 0, 0, 0}});                            \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 1), 2200, 0.001);                                                       \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 3), 10, 0.001);                                                         \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, BandRunFailuresLeaveTheDraftTableUnchanged) {                                                  \
    EXPECT_EQ(Mensagem([&] { Gerar({{"pFuncs", "7"}}); }),                                                        \
              "Não foi possível efetuar o reajuste por faixas! Os funcionários já possuem histórico na data! "   \
              "Verifique.");                                                                                      \
    EXPECT_EQ(Mensagem([&] { Gerar({}, {}); }),                                                                   \
              "Não foi possível efetuar o reajuste por faixas! Necessário colocar faixas de salário para a "     \
              "atualização!");                                                                                    \
    /* Bruno's row refused by the table (a check the test adds; a band's percentage past what the */          \
    /* table holds is refused before the run): Ana's row, written first, is undone too. */                    \
    Sql("ALTER TABLE REAJUSTESALCONF ADD CONSTRAINT CK_TESTE_REAJUSTE CHECK (SALARIOATUAL <> 3150)");            \
    const std::string m = Mensagem([&] { Gerar({{"pFuncs", "1;2"}}); });                                          \
    EXPECT_EQ(m.rfind("Não foi possível efetuar o reajuste por faixas! ", 0), 0u) << m;                        \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                                \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, RemovalRefusedWhileACalculationUsesTheRowsElseDeletesThem) {                                  \
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (12, 'Doze')");                                 \
    Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (4, 'Comerciários')");                             \
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) " \
        "VALUES (12, 345, 1, 1, DATE '2020-01-10')");                                                            \
    for (const char* s : {"FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (12, 345, " \
                          "DATE '2020-01-10', 1)",                                                               \
                          "FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (12, 345, " \
                          "DATE '2020-01-10', 1)",                                                               \
                          "FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, " \
                          "CODIGOMOTIVO) VALUES (12, 345, DATE '2025-08-01', 1, 1, 1100, 1)",                    \
                          "FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, " \
                          "CODIGOMOTIVO) VALUES (1, 1, DATE '2025-08-01', 1, 1, 1100, 1)",                       \
                          "FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATASALARIO, "      \
                          "SEQFUNCSALARIO, DATALOCAL, DATAESCALA, CODIGOSIND) VALUES (12, 345, 7, "              \
                          "DATE '2025-08-01', 1, DATE '2020-01-10', DATE '2020-01-10', 4)"})                     \
      Sql(std::string("INSERT INTO ") + s);                                                                      \
    auto& p = Pagina<Params>("TnMoxDPReajustePercentParams");                                                    \
    const std::string json =                                                                                    \
        "{\"pData\": \"01/08/2025\", \"pCodigoMotivo\": \"1\", \"pEmpresas\": \"1;12\", \"pFuncs\": \"\"}";         \
    const std::string m = Mensagem([&] { p.ExecutaRemover(json); });                                              \
    EXPECT_EQ(m.rfind("Não foi possível efetuar a exclusão! Existe(m) cálculo(s) utilizando esta informação:", 0), \
              0u) << m;                                                                                           \
    EXPECT_NE(m.find("Empresa   Func   Per\r\n0000012 000345 007\r\nNenhum dado foi excluído, processo cancelado!"), \
              std::string::npos) << m;                                                                           \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01'"), 3);                              \
    /* Without the calculation and without teachers in the selection: the ordinary rows of the date go. */  \
    Sql("DELETE FROM FUNCPERCALCULO");                                                                           \
    EXPECT_TRUE(p.ExecutaRemover("{\"pData\": \"01/08/2025\", \"pCodigoMotivo\": \"1\", \"pEmpresas\": \"1\", " \
                                 "\"pFuncs\": \"1\"}"));                                                          \
    EXPECT_EQ(Salario("VALORSAL", 1), -1);                                                                       \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01'"), 2);                              \
    /* A teacher's class values of the date go before the salary row they hang on. */                        \
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "     \
        "CODIGOMOTIVO) VALUES (1, 4, DATE '2025-08-01', 1, 3, 1500, 1)");                                       \
    Sql("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "             \
        "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 4, DATE '2025-08-01', 1, 3, 49.5)");                          \
    EXPECT_TRUE(p.ExecutaRemover(json));                                                                          \
    EXPECT_EQ(Contar("FROM FUNCSALARIOPROF WHERE DATAINICIAL = DATE '2025-08-01'"), 0);                          \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01'"), 1);                              \
    EXPECT_EQ(Salario("VALORSAL", 7), 2100);                                                                     \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, DraftLoadTakesTheNewestBatchAndTheChosenCompaniesKeepingTheEffectDate) {                      \
    RascunhoDireto(2, 1, 1, 1, "2025-08-01", 1100);                                                              \
    RascunhoDireto(3, 1, 1, 7, "2025-08-01", 1200);                                                              \
    RascunhoDireto(3, 1, 2, 5, nullptr, 3300);                                                                   \
    RascunhoDireto(3, 3, 9, 1, "2025-08-01", 900);                                                               \
    auto& r = Pagina<Rasc>("TnMoxDPReajustePercentRascunho");                                                    \
    r.Executar();                                                                                                \
    EXPECT_EQ(r.cdsRascunho().RecordCount(), 3);                                                                 \
    ASSERT_TRUE(r.cdsRascunho().Locate("CodigoFuncContr", 1));                                                   \
    EXPECT_EQ(r.cdsRascunho().FieldByName("CodigoReajusteSalConf")->AsInteger(), 3);                             \
    EXPECT_EQ(r.cdsRascunho().FieldByName("NomeFunc")->AsString(), "Ana");                                       \
    EXPECT_EQ(r.cdsRascunho().FieldByName("Sequencial")->AsInteger(), 1);                                        \
    /* A motive of kind 7 keeps its stored effect date. */                                                     \
    EXPECT_EQ(r.cdsRascunho().FieldByName("DataEfeito")->AsDateTime(), pl::EncodeDate(2025, 8, 1));              \
    auto& s = Pagina<Rasc>("TnMoxDPReajustePercentRascunho", {{"pEmpresasLote", "1;3"}, {"pCodigoLote", "2"}});  \
    s.Executar();                                                                                                \
    EXPECT_EQ(s.cdsRascunho().RecordCount(), 1);                                                                 \
    auto& t = Pagina<Rasc>("TnMoxDPReajustePercentRascunho", {{"pEmpresasLote", "3"}, {"pCodigoLote", "3"}});    \
    t.Executar();                                                                                                \
    ASSERT_EQ(t.cdsRascunho().RecordCount(), 1);                                                                 \
    EXPECT_EQ(t.cdsRascunho().FieldByName("CodigoEmpresa")->AsInteger(), 3);                                     \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, EffectuationUpdatesOrInsertsRefusesAMotiveWithoutEffectDateAndKeepsItsRow) {                  \
    Sql("UPDATE FUNCSALARIO SET DESCRSAL = 'Salário de 2020' WHERE CODIGOFUNCCONTR = 2");                        \
    RascunhoDireto(3, 1, 1, 7, "2025-08-01", 1200); /* kind 7: mended, made effective */                      \
    RascunhoDireto(3, 1, 2, 1, "2025-08-01", 3300);                                                              \
    RascunhoDireto(3, 1, 3, 5, "2025-08-01", 12);   /* kind 5 */                                                       \
    RascunhoDireto(3, 1, 7, 1, "2025-08-01", 2200); /* Gil has his row at the date: updated */                \
    auto& r = Pagina<Rasc>("TnMoxDPReajustePercentRascunho");                                                    \
    r.Executar();                                                                                                \
    ASSERT_EQ(r.cdsRascunho().RecordCount(), 4);                                                                 \
    /* Kind 5 takes no effect date: the load leaves it out; one given in the grid is refused. */               \
    ASSERT_TRUE(r.cdsRascunho().Locate("CodigoFuncContr", 3));                                                   \
    EXPECT_TRUE(r.cdsRascunho().FieldByName("DataEfeito")->IsNull());                                            \
    r.cdsRascunho().Edit();                                                                                      \
    r.cdsRascunho().FieldByName("DataEfeito")->SetAsDateTime(pl::EncodeDate(2025, 8, 1));                        \
    r.cdsRascunho().Post();                                                                                      \
    r.GetForm().ClicarBotao("nActEfetivarReajustesRascunho");                                                    \
    EXPECT_TRUE(Perguntou("Confirma a efetivação destes reajustes salariais?"));                               \
    EXPECT_NEAR(Salario("VALORSAL", 1), 1200, 0.001);                                                            \
    EXPECT_EQ(pl::ExecutarSQL("SELECT DATAEFEITO FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = " \
                              "DATE '2025-08-01'")->Fields(0)->AsDateTime(), pl::EncodeDate(2025, 8, 1));        \
    EXPECT_NEAR(Salario("VALORSAL", 2), 3300, 0.001);                                                            \
    EXPECT_EQ(pl::ExecutarSQL("SELECT DESCRSAL FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 2 AND DATAINICIAL = "   \
                              "DATE '2025-08-01'")->Fields(0)->AsString(), "Salário de 2020");                  \
    EXPECT_EQ(Salario("SEQ", 2), 1);                                                                              \
    EXPECT_EQ(Salario("VALORSAL", 3), -1);                                                                        \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 7 AND DATAINICIAL = DATE '2025-08-01'"), 1);      \
    EXPECT_NEAR(Salario("VALORSAL", 7), 2200, 0.001);                                                            \
    EXPECT_EQ(Salario("CODIGOMOTIVO", 7), 1);                                                                    \
    /* The refused row stays in the batch and in the grid. */                                                  \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 1);                                                                \
    EXPECT_EQ(Rascunho("SALARIOATUAL", 3), 12);                                                                  \
    ASSERT_EQ(r.cdsRascunho().RecordCount(), 1);                                                                 \
    EXPECT_TRUE(TemLinha(r.MsgTreeProprio(), "O Motivo para Reajuste do Funcionário 3 não é permitido para "    \
                                             "utilização com Data Efeito"));                                    \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, AFailingEffectuationIsUndoneWhole) {                                                          \
    RascunhoDireto(3, 1, 1, 1, "2025-08-01", 1100);                                                              \
    RascunhoDireto(3, 1, 3, 1, "2025-08-01", 10);                                                                \
    Sql("UPDATE REAJUSTESALCONF SET TIPOSALARIO = NULL WHERE CODIGOFUNCCONTR = 3"); /* refused by FUNCSALARIO */ \
    auto& r = Pagina<Rasc>("TnMoxDPReajustePercentRascunho");                                                    \
    r.Executar();                                                                                                \
    EXPECT_EQ(Mensagem([&] { r.GetForm().ClicarBotao("nActEfetivarReajustesRascunho"); }),                      \
              "Ocorreu erro na atualização de salários. Contate o suporte.");                                   \
    EXPECT_EQ(Salario("VALORSAL", 1), -1);                                                                       \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 2);                                                                \
    EXPECT_EQ(r.cdsRascunho().RecordCount(), 2);                                                                 \
    EXPECT_FALSE(pl::nDMConexao()->InTransaction());                                                             \
    /* The connection takes the next run: the row refused is mended and all goes through. */                 \
    Sql("UPDATE REAJUSTESALCONF SET TIPOSALARIO = 5 WHERE CODIGOFUNCCONTR = 3");                                 \
    r.Executar();                                                                                                \
    r.GetForm().ClicarBotao("nActEfetivarReajustesRascunho");                                                    \
    EXPECT_NEAR(Salario("VALORSAL", 1), 1100, 0.001);                                                            \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                                \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, EffectuationOfAnEmptyGridWritesNothingAndTeachersGetTheirClassValues) {                       \
    auto& r = Pagina<Rasc>("TnMoxDPReajustePercentRascunho");                                                    \
    r.Executar();                                                                                                \
    /* Nothing pending is nothing done: said as a failure. */                                                 \
    EXPECT_EQ(Mensagem([&] { r.GetForm().ClicarBotao("nActEfetivarReajustesRascunho"); }),                      \
              "Nenhum reajuste pendente de efetivação no rascunho: nada foi efetivado.");                       \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01'"), 1);                              \
    EXPECT_EQ(Mensagem([&] { r.GetForm().ClicarBotao("nActEditarReajusteSalConf"); }),                          \
              "TnMoxDPReajustePercentRascunho.nActEditarReajusteSalConf: não disponível ainda");               \
    Gerar({{"pFuncs", "4"}});                                                                                     \
    auto& s = Pagina<Rasc>("TnMoxDPReajustePercentRascunho");                                                    \
    s.Executar();                                                                                                \
    ASSERT_EQ(s.cdsRascunho().RecordCount(), 2);                                                                 \
    s.GetForm().ClicarBotao("nActEfetivarReajustesRascunho");                                                    \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 4 AND DATAINICIAL = DATE '2025-08-01'"), 1);      \
    EXPECT_EQ(Salario("VALORSAL", 4), 1500);                                                                     \
    const std::string p = " FROM FUNCSALARIOPROF WHERE CODIGOFUNCCONTR = 4 AND DATAINICIAL = DATE '2025-08-01' " \
                          "AND CODIGOPROFTIPOAULA = ";                                                            \
    EXPECT_NEAR(Valor("SELECT VALORAULA" + p + "3"), 49.5, 0.001);                                               \
    EXPECT_NEAR(Valor("SELECT VALORAULA" + p + "4"), 66, 0.001);                                                 \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                                \
    EXPECT_TRUE(s.cdsRascunho().IsEmpty());                                                                      \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, ParametersPageChecksItsDatesAndFollowsThePendingBatch) {                                      \
    auto& p = Pagina<Params>("TnMoxDPReajustePercentParams", Itens());                                           \
    p.Executar();                                                                                                \
    EXPECT_EQ(p.Param("pDataInicial"), "");                                                                      \
    EXPECT_EQ(p.ConsultFiltroAdic("pCodigoLote"), "CODIGOSINDDISSIDIO = 0");                                     \
    EXPECT_EQ(p.ConsultFiltroAdic("pData"), "");                                                                 \
    EXPECT_EQ(p.Item("pDataFinal").GetAsDate(), pl::EncodeDate(2025, 8, 1));                                     \
    p.Item("pDataFinal").SetValue("02/08/2025");                                                                 \
    EXPECT_EQ(Mensagem([&] { p.Executar(); }), "A Data Final não pode ser maior que a data da Alteração");       \
    p.Item("pDataFinal").SetValue("");                                                                           \
    p.Item("pDataInicial").SetValue("02/08/2025");                                                               \
    EXPECT_EQ(Mensagem([&] { p.Executar(); }), "A Data Inicial não pode ser maior que a data da Alteração");     \
    /* The effect date follows the motive: kinds 1 to 4 and 6 to 10. */                                        \
    EXPECT_TRUE(p.EdEnabledField("pDataEfeito"));                                                                \
    p.Item("pCodigoMotivo").SetValue("5");                                                                       \
    EXPECT_FALSE(p.EdEnabledField("pDataEfeito"));                                                               \
    p.Item("pCodigoMotivo").SetValue("7");                                                                       \
    EXPECT_TRUE(p.EdEnabledField("pDataEfeito"));                                                                \
    EXPECT_TRUE(p.EdEnabledField("pData"));                                                                      \
    EXPECT_TRUE(p.EdEnabledField("pNormativo"));                                                                 \
    /* A pending batch chosen: every generation item off but the effect date. */                             \
    p.Item("pCodigoLote").SetValue("3");                                                                         \
    for (const char* a : {"pData", "pCodigoMotivo", "pTipoReajuste", "pNormativo", "pArredondar", "pEmpresas",  \
                          "pFuncs", "pCodigoEscala"})                                                            \
      EXPECT_FALSE(p.EdEnabledField(a)) << a;                                                                    \
    EXPECT_TRUE(p.EdEnabledField("pDataEfeito"));                                                                \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, PendingBatchOfTheSameDateIsOfferedToTheBrowserClient) {                                       \
    RascunhoDireto(4, 1, 1, 1, nullptr, 1100);                                                                   \
    auto& p = Pagina<Params>("TnMoxDPReajustePercentParams");                                                    \
    EXPECT_EQ(p.ReutilizarCodReajusteSalConfPorData(                                                             \
                  "{\"pTipoReajuste\": 1, \"pEmpresas\": \"1\", \"pData\": \"01/08/2025\"}"),                    \
              "{\"codigoReajuste\":4}");                                                                          \
    EXPECT_EQ(p.ReutilizarCodReajusteSalConfPorData(                                                             \
                  "{\"pTipoReajuste\": 1, \"pCodigoLote\": 5, \"pEmpresas\": \"1\", \"pData\": \"01/08/2025\"}"),\
              "{\"codigoReajuste\":0}");                                                                          \
    EXPECT_EQ(p.ReutilizarCodReajusteSalConfPorData(                                                             \
                  "{\"pTipoReajuste\": 0, \"pEmpresas\": \"1\", \"pData\": \"01/08/2025\"}"),                    \
              "{\"codigoReajuste\":0}");                                                                          \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, BandPageChecksItsBandsAndDoesNothingForARemoval) {                                            \
    using Int = staffdesk::TnMoxDPReajustePercentIntervalo;                                                      \
    auto& p = Pagina<Int>("TnMoxDPReajustePercentIntervalo", Itens());                                           \
    auto& d = p.cdsIntervalo();                                                                                  \
    d.AppendRecord({0.0, 1000.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0});                                             \
    d.AppendRecord({1000.0, 2000.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0});                                           \
    EXPECT_EQ(Mensagem([&] { p.GetForm().ClicarBotao("nActSalvarProcesso"); }),                                  \
              "O Valor inicial tem que ser maior que o maior valor anterior!");                                 \
    d.Last();                                                                                                    \
    d.Edit();                                                                                                    \
    d.FieldByName("SalInicial")->SetAsFloat(1000.01);                                                            \
    d.Post();                                                                                                    \
    d.AppendRecord({3000.0, 2500.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0});                                           \
    EXPECT_EQ(Mensagem([&] { p.GetForm().ClicarBotao("nActSalvarProcesso"); }),                                  \
              "Faixa 3 (3.000,00 a 2.500,00): o valor final não pode ser menor que o inicial.");               \
    /* Two consecutive bands marked excluded both go. */                                                       \
    p.GetForm().ClicarBotao("nActExcluirRegistro");                                                              \
    ASSERT_TRUE(d.Locate("SalInicial", 1000.01));                                                                \
    p.GetForm().ClicarBotao("nActExcluirRegistro");                                                              \
    p.GetForm().ClicarBotao("nActSalvarProcesso");                                                               \
    ASSERT_EQ(d.RecordCount(), 1);                                                                               \
    d.First();                                                                                                   \
    EXPECT_EQ(d.FieldByName("SalFinal")->AsFloat(), 1000);                                                       \
    /* Type 0: the generation action does nothing. */                                                          \
    p.Item("pTipoReajuste").SetValue("0");                                                                       \
    p.GetForm().ClicarBotao("nActEfetivarReajustesIntervalo");                                                   \
    EXPECT_EQ(d.RecordCount(), 1);                                                                               \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                                \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01'"), 1);                              \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, HostRunsTheWizardFromTheBandsFileToTheSalaryHistory) {                                        \
    const auto dir = std::filesystem::temp_directory_path() /                                                   \
                     ("reajustepercent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));  \
    std::filesystem::create_directories(dir);                                                                   \
    const std::string faixas = (dir / "faixas.csv").string();                                                   \
    std::ofstream(faixas) << "SalInicial;SalFinal;PercSal\n0;1000;10\n1000,01;3000;5\n";                        \
    pl::TnPedidoExecucao p;                                                                                     \
    p.Tela = "TnMoxDPWizardReajustePercent";                                                                    \
    p.Valores = Itens({{"pFuncs", "1;2"}});                                                                     \
    p.Grades = {{"cdsIntervalo", faixas}};                                                                      \
    p.Botoes = {"nActEfetivarReajustesIntervalo", "nActEfetivarReajustesRascunho"};                             \
    const pl::TnConfigSaida antes = pl::ConfigSaida();                                                          \
    pl::ConfigSaida().Pasta = dir.string();                                                                     \
    const pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                      \
    pl::ConfigSaida() = antes;                                                                                  \
    std::error_code ec;                                                                                         \
    std::filesystem::remove_all(dir, ec);                                                                       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    EXPECT_NEAR(Salario("VALORSAL", 1), 1100, 0.001);                                                           \
    EXPECT_NEAR(Salario("VALORSAL", 2), 3150, 0.001);                                                           \
    EXPECT_NEAR(Salario("PERCAUMENTO", 2), 5, 0.001);                                                           \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
    /* A band check refused: a parameter fault, nothing written. */                                           \
    std::filesystem::create_directories(dir);                                                                   \
    std::ofstream(faixas) << "SalInicial;SalFinal;PercSal\n0;1000;10\n1000;3000;5\n";                           \
    p.Valores = Itens({{"pData", "01/09/2025"}});                                                               \
    const pl::TnResultadoExecucao f = pl::ExecutarTela(p);                                                      \
    std::filesystem::remove_all(dir, ec);                                                                       \
    EXPECT_EQ(f.Codigo, pl::csParametro) << f.Mensagem;                                                         \
    EXPECT_EQ(f.Mensagem, "O Valor inicial tem que ser maior que o maior valor anterior!");                     \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
  }                                                                                                               \
                                                                                                                  \
  /* The amounts of the bands and of the items, as the calculation holds them: a cent past the bound */        \
  /* refused naming the field, nothing written; at the bound taken. */                                         \
  TEST_F(Fixture, AmountsPastWhatTheCalculationHoldsAreRefusedBeforeTheBatch) {                                 \
    const auto dir = std::filesystem::temp_directory_path() /                                                   \
                     ("reajustelimite-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));   \
    std::filesystem::create_directories(dir);                                                                   \
    const std::string faixas = (dir / "faixas.csv").string();                                                   \
    const pl::TnConfigSaida antes = pl::ConfigSaida();                                                          \
    pl::ConfigSaida().Pasta = dir.string();                                                                     \
    auto rodar = [&](const std::string& bandas, std::vector<std::pair<std::string, std::string>> extra) {      \
      std::ofstream(faixas) << bandas;                                                                          \
      pl::TnPedidoExecucao p;                                                                                   \
      /* The band page takes the items the wizard hands it: the replacement's too. */                          \
      p.Tela = "TnMoxDPReajustePercentIntervalo";                                                               \
      p.Valores = Itens(std::move(extra));                                                                      \
      p.Grades = {{"cdsIntervalo", faixas}};                                                                    \
      p.Botoes = {"nActEfetivarReajustesIntervalo"};                                                            \
      return pl::ExecutarTela(p);                                                                               \
    };                                                                                                          \
    const std::string grande = "\"100.000.000,00\" é grande demais (o maior aceito é 99.999.999,99).";          \
    const struct {                                                                                              \
      const char* bandas;                                                                                       \
      std::vector<std::pair<std::string, std::string>> itens;                                                   \
      std::string recusa;                                                                                       \
    } casos[] = {                                                                                               \
        {"SalInicial;SalFinal;PercSal\n0;100.000.000,00;10\n", {},                                              \
         "Valor inválido para o campo SalFinal: " + grande},                                                    \
        {"SalInicial;SalFinal;PercSal;ValorSal\n0;3000;10;100.000.000,00\n", {},                                \
         "Valor inválido para o campo ValorSal: " + grande},                                                    \
        {"SalInicial;SalFinal;PercSal;ValorCompl\n0;3000;10;100.000.000,00\n", {},                              \
         "Valor inválido para o campo ValorCompl: " + grande},                                                  \
        {"SalInicial;SalFinal;PercSal;ValorAntec\n0;3000;10;100.000.000,00\n", {},                              \
         "Valor inválido para o campo ValorAntec: " + grande},                                                  \
        {"SalInicial;SalFinal;PercSal\n0;3000;10\n", {{"pTipoReajuste", "2"}, {"pNovoSalario", "100.000.000,00"}},   \
         "Novo Salário"},     \
        {"SalInicial;SalFinal;PercSal\n0;3000;10\n", {{"pTipoReajuste", "2"}, {"pSalarioAnterior", "100.000.000,00"}}, \
         "Salário Anterior"},                                                                                   \
    };                                                                                                          \
    for (const auto& c : casos) {                                                                               \
      const pl::TnResultadoExecucao r = rodar(c.bandas, c.itens);                                               \
      EXPECT_EQ(r.Codigo, pl::csParametro) << c.bandas << r.Mensagem;                                           \
      EXPECT_NE(r.Mensagem.find(c.recusa), std::string::npos) << r.Mensagem;                                    \
      EXPECT_NE(r.Mensagem.find("99.999.999,99"), std::string::npos) << r.Mensagem;                             \
      EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0) << c.bandas;                                                 \
    }                                                                                                           \
    const pl::TnResultadoExecucao itens =                                                                       \
        rodar("SalInicial;SalFinal;PercSal\n0;3000;10\n", {{"pTipoReajuste", "2"},                               \
                                                           {"pNovoSalario", "99.999.999,99"},                    \
                                                           {"pSalarioAnterior", "99.999.999,99"}});              \
    const pl::TnResultadoExecucao r = rodar("SalInicial;SalFinal;PercSal\n0;99.999.999,99;10\n", {{"pFuncs", "1"}}); \
    pl::ConfigSaida() = antes;                                                                                  \
    std::error_code ec;                                                                                         \
    std::filesystem::remove_all(dir, ec);                                                                       \
    EXPECT_EQ(itens.Codigo, pl::csConcluido) << itens.Mensagem;                                                 \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 1), 1100, 0.001);                                                      \
  }                                                                                                             \
                                                                                                                \
  /* A band's percentage is a raise from 0 to 1000 %, and what a band gives a contract (salary above zero, */    \
  /* nothing negative, nothing past what the calculation holds) is refused naming the band and the contract, */ \
  /* exit 2 and nothing written; at the bound the draft takes Ana 1000 x 11 + 0 and Bruno 3000 x 11, his */     \
  /* complement 100 x 11 and advance 50 x 11. */                                                                \
  TEST_F(Fixture, BandPercentagesAndWhatTheyGiveAreBoundedNamingTheBand) {                                      \
    const auto dir = std::filesystem::temp_directory_path() /                                                   \
                     ("reajusteperc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));     \
    std::filesystem::create_directories(dir);                                                                   \
    const std::string faixas = (dir / "faixas.csv").string();                                                   \
    const pl::TnConfigSaida antes = pl::ConfigSaida();                                                          \
    pl::ConfigSaida().Pasta = dir.string();                                                                     \
    auto rodar = [&](const std::string& bandas) {                                                               \
      std::ofstream(faixas) << bandas;                                                                          \
      pl::TnPedidoExecucao p;                                                                                   \
      p.Tela = "TnMoxDPReajustePercentIntervalo";                                                               \
      p.Valores = Itens({{"pFuncs", "1;2"}});                                                                   \
      p.Grades = {{"cdsIntervalo", faixas}};                                                                    \
      p.Botoes = {"nActEfetivarReajustesIntervalo"};                                                            \
      return pl::ExecutarTela(p);                                                                               \
    };                                                                                                          \
    const std::string corrija = ". Corrija a faixa; nada foi gravado.";                                         \
    const std::pair<const char*, std::string> casos[] = {                                                       \
        {"SalInicial;SalFinal;PercSal\n0;3000;1000,01\n",                                                       \
         "Faixa 1 (0,00 a 3.000,00): PercSal 1.000,01% inválido: informe de 0 a 1000%."},                       \
        {"SalInicial;SalFinal;PercSal\n0;3000;100.000.000,00\n",                                                \
         "Faixa 1 (0,00 a 3.000,00): PercSal 100.000.000,00% inválido: informe de 0 a 1000%."},                 \
        {"SalInicial;SalFinal;PercSal\n0;3000;-100\n",                                                          \
         "Faixa 1 (0,00 a 3.000,00): PercSal -100,00% inválido: informe de 0 a 1000%."},                        \
        {"SalInicial;SalFinal;PercSal;PercAntec\n0;1000;10;0\n1000,01;3000;5;1001\n",                            \
         "Faixa 2 (1.000,01 a 3.000,00): PercAntec 1.001,00% inválido: informe de 0 a 1000%."},                 \
        {"SalInicial;SalFinal;PercSal;ValorSal\n0;3000;1000;99.999.999,99\n",                                   \
         "Faixa 1 (0,00 a 3.000,00): no contrato 1 da empresa 1, o salário passaria de 1.000,00 a "              \
         "100.010.999,99, acima do maior aceito (99.999.999,99)" + corrija},                                    \
        {"SalInicial;SalFinal;PercSal;ValorSal\n0;1000;0;-1000\n1000,01;3000;10;0\n",                            \
         "Faixa 1 (0,00 a 1.000,00): no contrato 1 da empresa 1, o salário passaria de 1.000,00 a 0,00: o "      \
         "salário reajustado tem de ser maior que zero" + corrija},                                             \
        {"SalInicial;SalFinal;PercSal;ValorCompl\n0;1000;10;0\n1000,01;3000;5;-200\n",                           \
         "Faixa 2 (1.000,01 a 3.000,00): no contrato 2 da empresa 1, o complemento passaria de 100,00 a "        \
         "-100,00: o valor reajustado não pode ser negativo" + corrija},                                        \
    };                                                                                                          \
    for (const auto& [bandas, recusa] : casos) {                                                                \
      SCOPED_TRACE(bandas);                                                                                     \
      const pl::TnResultadoExecucao r = rodar(bandas);                                                          \
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                       \
      EXPECT_EQ(r.Mensagem, recusa);                                                                            \
      EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                             \
    }                                                                                                           \
    const pl::TnResultadoExecucao r =                                                                           \
        rodar("SalInicial;SalFinal;PercSal;PercCompl;PercAntec\n0;3000;1000;1000;1000\n");                     \
    pl::ConfigSaida() = antes;                                                                                  \
    std::error_code ec;                                                                                         \
    std::filesystem::remove_all(dir, ec);                                                                       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 1), 11000, 0.001);                                                     \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 2), 33000, 0.001);                                                     \
    EXPECT_NEAR(Rascunho("COMPLEMENTOATUAL", 2), 1100, 0.001);                                                  \
    EXPECT_NEAR(Rascunho("ANTECIPACAOATUAL", 2), 550, 0.001);                                                   \
  }                                                                                                             \
                                                                                                                \
  /* A reason that is not registered is refused naming the item, exit 2, no draft written: on the wizard */     \
  /* (the item shown) and on the band page, which takes it hidden from the wizard. */                           \
  TEST_F(Fixture, AReasonNotRegisteredIsRefusedOnEveryPage) {                                                   \
    const auto dir = std::filesystem::temp_directory_path() /                                                   \
                     ("reajustemotivo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));   \
    std::filesystem::create_directories(dir);                                                                   \
    const std::string faixas = (dir / "faixas.csv").string();                                                   \
    std::ofstream(faixas) << "SalInicial;SalFinal;PercSal\n0;3000;10\n";                                         \
    const pl::TnConfigSaida antes = pl::ConfigSaida();                                                          \
    pl::ConfigSaida().Pasta = dir.string();                                                                     \
    std::vector<pl::TnResultadoExecucao> r;                                                                     \
    for (const char* tela : {"TnMoxDPWizardReajustePercent", "TnMoxDPReajustePercentIntervalo"}) {              \
      pl::TnPedidoExecucao p;                                                                                   \
      p.Tela = tela;                                                                                            \
      p.Valores = Itens({{"pFuncs", "1;2"}, {"pCodigoMotivo", "999"}, {"pDataEfeito", ""}});                    \
      p.Grades = {{"cdsIntervalo", faixas}};                                                                    \
      p.Botoes = {"nActEfetivarReajustesIntervalo"};                                                            \
      r.push_back(pl::ExecutarTela(p));                                                                         \
    }                                                                                                           \
    pl::ConfigSaida() = antes;                                                                                  \
    std::error_code ec;                                                                                         \
    std::filesystem::remove_all(dir, ec);                                                                       \
    for (const pl::TnResultadoExecucao& x : r) {                                                                \
      EXPECT_EQ(x.Codigo, pl::csParametro) << x.Mensagem;                                                       \
      EXPECT_NE(x.Mensagem.find("Motivo: nenhum motivo cadastrado em 999"), std::string::npos) << x.Mensagem;   \
    }                                                                                                           \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
  }

}  // namespace teste
