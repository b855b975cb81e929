/*
 * Drives the declaration screen from tests and offers the cases as two macros, so a test source
 * chooses the fixture class they run on. A test calls Rodar with values from Base or Digital;
 * Rodar creates the screen, enters the values, runs it and returns its messages together with the
 * error text. During the run the screen works with the generator made by the factory that SetUp
 * installed, and each GenSefip call goes into Chamadas() before the hook in AoGerar() runs. Both
 * are shared by the whole program, so SetUp empties them before a test and TearDown puts the
 * previous factory back. Effects on the database are read through Debitos and Contar.
 */
#pragma once
// The SEFIP / FGTS Digital screen on a small fixture: two ordinary companies
// (1 and 2) and a public body (3), the FGTS taxes of group "4.01", three
// contracts of company 1 with FGTS owed, S-1200 and S-5003 rows. The SEFIP
// generator is replaced by a recording one that lists the 35 arguments of
// each call and, when asked, writes a debit as a generation would.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Format.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/BaixasAutomaticas.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/declarations/sefip/nmoxDPSefip.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"

namespace teste_decl_sefip {

namespace fs = std::filesystem;

// What each GenSefip call received, one text per call.
inline std::vector<std::string>& Chamadas() {
  // One list for the whole program: a static inside an inline function is the same object in each
  // source file that includes this header, built at the first call. Entries stay until someone
  // clears them. A test with two runs therefore either clears the list in between or counts on the
  // sum, as the complementary file test does when it expects 2 calls after its second run.
  static std::vector<std::string> v;
  // Returned by reference, so that clear() and push_back() act on the shared list and not on a
  // copy.
  return v;
}
// Run inside each GenSefip call (the collection code is given).
inline std::function<void(int)>& AoGerar() {
  // Starts empty, and empty means no hook. One FGTS Digital run calls the generator three times,
  // so a hook that inserts a debit under a fixed key tests the code first; without that test the
  // second pass would insert the same key again.
  static std::function<void(int)> f;
  // Tests install a hook by assigning to this reference.
  return f;
}

// Overrides GenSefip alone; anything else called on the object is the behaviour inherited from
// TmoxOSefip. It has no fields of its own: the texts go to Chamadas() and the side effects go
// through the hook, so the records outlive the object and several recorders can serve one test
// without losing a call.
class TSefipGravador : public TmoxOSefip {
 public:
  // The parameters are named by position and the record uses the same numbers, so " 11=115 " in an
  // expected text is a11. The override keyword makes the compiler refuse this method if the
  // signature in TmoxOSefip changes; the list below and the numbers in the expected texts then
  // have to move with it. The steps are: build the text, store it, register the clearance filter,
  // run the hook.
  void GenSefip(std::string_view a1, std::string_view a2, int a3, std::string_view a4, std::string_view a5,
                std::string_view a6, int a7, int a8, int a9, int a10, int a11, int a12, int a13, bool a14,
                pl::TDateTime a15, pl::TDateTime a16, pl::TDateTime a17, pl::TDateTime a18, int a19, bool a20,
                int a21, int a22, pl::TnFraProgresso* a23, TnrwReport* a24, int a25, std::string_view a26, int a27,
                int a28, int a29, TControleBaixasAutomaticas* a30, int a31, pl::TDateTime a32, pl::TDateTime a33,
                int a34, bool a35) override {
    // Dates are written as days, so a time of day is not shown. A zero date gives "0" and not the
    // calendar day that the number zero stands for, which lets a test tell a missing date from a
    // real one.
    auto d = [](pl::TDateTime x) { return x == 0 ? std::string("0") : pl::FormatDateTime("dd/mm/yyyy", x); };
    // Copies the characters, because a string_view only points into the caller's memory and the
    // record is read after the call has returned. An empty argument leaves nothing after its
    // equals sign: an FGTS Digital pass shows " 6= 7=600" because it hands over no folder.
    auto s = [](std::string_view x) { return std::string(x); };
    // Takes long long so that int and bool arguments go through one conversion; a bool comes out
    // as 0 or 1, as in 14=0 and 35=1.
    auto n = [](long long x) { return std::to_string(x); };
    // The order must follow the parameters, since the index gives the printed number. Pointers are
    // reduced to a word or a dash, as an address would differ from run to run. Arguments 32 and 33
    // can hold the current moment, so a value on today's date is written "agora" and the expected
    // text holds on any day. Another date is printed as it is, such as 32=01/01/2023 in the
    // complementary file. The test for more than 0 leaves an empty date to the date conversion.
    std::vector<std::string> a = {s(a1),  s(a2),  n(a3),  s(a4),  s(a5),  s(a6),  n(a7),  n(a8),  n(a9),
                                  n(a10), n(a11), n(a12), n(a13), n(a14), d(a15), d(a16), d(a17), d(a18),
                                  n(a19), n(a20), n(a21), n(a22), a23 ? "prog" : "-", a24 ? "rel" : "-",
                                  n(a25), s(a26), n(a27), n(a28), n(a29), a30 ? "ctrl" : "-", n(a31),
                                  a32 > 0 && pl::DateOf(a32) == pl::DateOf(pl::DataHoraAtual()) ? "agora" : d(a32),
                                  a33 > 0 && pl::DateOf(a33) == pl::DateOf(pl::DataHoraAtual()) ? "agora" : d(a33),
                                  n(a34), n(a35)};
    // These three states are read at the moment of the call because they change from pass to pass:
    // one FGTS Digital run gives PE=1 ORIG=115, then PE=0 ORIG=150, then PE=0 ORIG=155. Tests
    // compare the beginning of the text with rfind(x, 0), which can match only at position 0, so
    // FD= has to stay in front.
    std::string r = "FD=" + n(EhFGTSDigital()) + " PE=" + n(EhPrimeiraExec()) + " ORIG=" + n(CodImpostoOrig()) + " |";
    // Index 0 is printed as 1. The space before each number lets a test search for " 12=71 "
    // without hitting a longer number that ends in the same digits. Nothing follows the last item,
    // so a search for argument 35 must not end in a space.
    for (std::size_t i = 0; i < a.size(); ++i) r += " " + std::to_string(i + 1) + "=" + a[i];
    // Stored before the filter and the hook, so the call is on record even if one of those throws.
    Chamadas().push_back(r);
    // Gives the clearance step at the end of the run something to list, when a control was passed.
    // The two ones are fixed, whatever company was asked for, and the range is the whole month of
    // a18. In the run of Base() a18 is 01/02/2024, which gives 01/02/2024 to 29/02/2024 and the
    // expected line with "empresa 1, filial 1, imposto 115/0".
    if (a30) a30->AddFiltroBaixa({"", 1, 1, a11, a12, pl::StartOfTheMonth(a18), pl::EndOfTheMonth(a18)});
    // The test for an empty hook is needed because calling an empty std::function throws
    // std::bad_function_call. The hook gets a11, the tax code of this pass, and runs in the middle
    // of the screen's work: what it counts is the database as the screen left it just before this
    // pass, and what it inserts is already there when the screen goes on to net and report the
    // debits.
    if (AoGerar()) AoGerar()(a11);
  }
};

// Matches the type that SetFabricaSefip takes, so SetUp can pass its address. Each call makes a
// new recorder and hands its ownership to the caller, so a test has no pointer to it and reads
// Chamadas() instead.
inline std::unique_ptr<TmoxOSefip> NovoGravador() { return std::make_unique<TSefipGravador>(); }

// Builds the INSERT text without running it; the callers pass it to ExecutarSQLDireto. Amounts go
// into the SQL as they are, so they need a decimal point, "80.00" and not "80,00", and dates are
// in year-month-day order. The default dates put the debit in March 2024, the competence of
// Digital(); the test of the 13th passes December dates instead. Tests give situacao 2 to the
// debits they treat as paid and 1 to the others.
inline std::string Debito(int empresa, int chave, int imposto, int situacao, const char* base, const char* valor,
                          const char* forma = "1", const char* lcto = "2024-03-01", const char* fim = "2024-03-31") {
  // The columns do not follow the parameter order: the dates come before the amounts, and situacao
  // after them. Establishment 1, variation 71 and period '2' are the same for all debits.
  // Debito(1, 50, 115, 1, "1000.00", "80.00") thus gives the values 1, 50, 1, 115, 71, DATE
  // '2024-03-01', DATE '2024-03-31', 1000.00, 80.00, 1, 1, '2'.
  return "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
         "DATALCTOCTR, DATAFINAL, BASECALCULO, VALORDEBITO, SITUACAODEBITO, FORMAGERACAOFGTS, PERIODOCALCULO) "
         "VALUES (" +
         std::to_string(empresa) + ", " + std::to_string(chave) + ", 1, " + std::to_string(imposto) + ", 71, DATE '" +
         lcto + "', DATE '" + fim + "', " + base + ", " + valor + ", " + std::to_string(situacao) + ", " + forma +
         ", '2')";
}

// The statements are listed so that a row comes after the rows it refers to: company,
// establishment, person, contract, then the amounts and events of the contract. A new statement
// should keep to that order. Numbers, registrations and CPFs are linked across the tables, so
// changing one of them means changing it in each place that uses it.
inline std::vector<std::string> Fixture() {
  // In these first rows the companies differ by name and legal nature: 1 and 2 share one code and
  // 3 has another. Tests expect company 3 to keep the SEFIP items enabled in March 2024 and to
  // accept tax 1000 in February. A person's CPF is the person's number repeated eleven times,
  // which the S-1200 rows below rely on to build it again.
  std::vector<std::string> v = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Comércio Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Indústria Dois')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Prefeitura Três')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGONATURJURID) VALUES (1, 1, 'Matriz', '206-2')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGONATURJURID) VALUES (2, 1, 'Matriz', '206-2')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGONATURJURID) VALUES (3, 1, 'Sede', '124-4')",
      "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL) VALUES (1, 'Escritório', 2, "
      "'33333333000191')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'ANA', '11111111111')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'BIA', '22222222222')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (3, 'CAIO', '33333333333')",
  };
  // Contract i belongs to person i and has the registration M followed by i, so contract 2 is
  // person 2 with M2. All three are in company 1; this list gives companies 2 and 3 no contract.
  // The contract goes in before the amount owed, which names it.
  for (int i = 1; i <= 3; ++i) {
    const std::string c = std::to_string(i);
    // The admission date is years before January 2023, the earliest competence the tests run, so
    // the contracts are already in force in each of them. The registration and category 101 come
    // back in the S-5003 rows and have to stay equal to these.
    v.push_back("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
                "MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, " + c + ", " + c + ", 1, DATE '2020-01-01', 'M" + c +
                "', 101)");
    // owed 80.00 each, under a debit already paid (key 90)
    v.push_back("INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
                "VALORDEVIDO, CHAVEDEBITOFGTS) VALUES (1, " + c + ", DATE '2024-03-01', 1, 1, 1, 80.00, 90)");
  }
  // S-1200 processed for ANA and BIA; S-5003 deposits 80.00 (ANA) and 80.01 (BIA)
  for (int i = 1; i <= 2; ++i) {
    // The loop ends at 2, so contract 3 gets neither an S-1200 nor a return. The FGTS Digital test
    // depends on that: exactly one line must name employee 3, as the one without a processed
    // event. Running the loop to 3 would take that line away.
    const std::string c = std::to_string(i);
    // The transaction takes the contract's number. The next row, with the contents of the event,
    // repeats the company and this number to belong to it.
    v.push_back("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, " +
                c + ", 'S-1200', 8)");
    // This row names the worker by CPF and not by contract. The text is built from the digit: for
    // i = 2 the character '0' + 2 is '2', repeated eleven times, which equals the CPF of person 2
    // in FUNCPESSOA. It works for one-digit numbers only, as '0' + 10 is no longer a digit.
    v.push_back("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, " +
                c + ", DATE '2024-03-01', '" + std::string(11, static_cast<char>('0' + i)) + "')");
    // The returns go into the same transaction table and company as the S-1200 events, so they
    // need numbers of their own: 101 for contract 1 and 102 for contract 2, while 1 and 2 are
    // taken by the events.
    const std::string t = std::to_string(100 + i);
    // A return is a transaction in its own right, with the same status as the event it answers.
    // The three rows that follow carry its number t, and they agree with each other on EVENTO and
    // on the sequence numbers they share, all 1, since each return covers one worker.
    v.push_back("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, " +
                t + ", 'S-5003', 8)");
    // EVENTO is S-1200 here, the event that the return answers, while the transaction above has
    // S-5003. PERAPUR puts the return in March 2024. One test empties this table and the debits,
    // then expects the notice to say that no S-5003 return of the competence was imported.
    v.push_back("INSERT INTO ESOCIALEVENTORETORNO5003 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR) "
                "VALUES (1, " + t + ", 'S-1200', DATE '2024-03-01')");
    // The worker is identified by registration and category, with no CPF or contract number in the
    // row: M1 with 101 leads back to contract 1 in FUNCCONTRATO.
    v.push_back("INSERT INTO ESOCIALRET5003INFOTRABFGTS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, "
                "SEQESTABLOT, MATRICULA, CODCATEG) VALUES (1, " + t + ", 'S-1200', 1, 1, 'M" + c + "', 101)");
    // The deposit is compared with the 80.00 owed by each contract. Contract 1 has 80.00 and
    // matches; contract 2 has 80.01, a difference of one cent, the smallest these amounts can
    // show. The FGTS Digital test expects one line for employee 2 and none for employee 1, so a
    // tolerance of a cent in the comparison would make it fail.
    v.push_back("INSERT INTO ESOCIALRET5003BASEPERAPUR (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQESTABLOT, "
                "SEQINFOTRABFGTS, SEQEVENTO, EVENTO, DPSFGTS) VALUES (1, " + t + ", 1, 1, 1, 'S-1200', " +
                (i == 1 ? "80.00" : "80.01") + ")");
  }
  // Each text is a pair of tax and variation, and the closing parenthesis is cut off so that group
  // and days can follow: "(115, 0)" becomes "(115, 0, '4.01', 20)". An entry must therefore end in
  // the parenthesis, with nothing after it. Tax 115 is listed twice because Base() uses variation
  // 0 and the FGTS Digital passes use 71. No pair has variation 3, the value with which a test
  // expects the tax to be refused.
  for (const char* imp : {"(1000, 71)", "(115, 71)", "(150, 71)", "(155, 71)", "(115, 0)", "(650, 0)"})
    v.push_back(std::string("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO, NUMERODIAS) "
                            "VALUES ") +
                std::string(imp).substr(0, std::string(imp).size() - 1) + ", '4.01', 20)");
  // Nothing in the list inserts into DEBITOFGTS; a test that needs debits adds them with Debito()
  // for its own case.
  return v;
}

// The macros take the name of a fixture class, which must be this one or one derived from it,
// because the test bodies call Rodar, Base, Digital, Ativa and the other members directly. In the
// macros Chamadas, AoGerar and Debito are written with their namespace, so the cases can also be
// expanded outside teste_decl_sefip. Members are protected since TEST_F makes each test a class
// derived from the fixture.
class CasosDeclaracoesSefip : public teste_tela_pasta::TelaComPastaFixture {
 protected:
  // Passes the address of Fixture(), not its result, so the base decides when the statements are
  // built. It takes no parameters because TEST_F creates the fixture by its default constructor, a
  // new object for each test.
  CasosDeclaracoesSefip() : TelaComPastaFixture("sefip", &Fixture) {}

  // GoogleTest calls this before each test body. The base comes first, then the state shared by
  // the program, then the factory, so the body starts with company 1 active, no records, no hook
  // and the recorder in place. A derived class that overrides it has to call this one to get the
  // same start.
  void SetUp() override {
    TelaComPastaFixture::SetUp();
    // Preparado() tells whether the base set itself up. If it did not, the steps below are
    // skipped.
    if (!Preparado()) return;
    // Set again for each test, because some tests end with company 3 active and the variables are
    // not members of the fixture that would go away with it.
    Ativa("1");
    // The list outlives the fixture object. Without this, a test that expects one call would also
    // count the calls of the tests before it.
    Chamadas().clear();
    // A hook left in place would run in the passes of a test that installs none, and could insert
    // debits there.
    AoGerar() = nullptr;
    // The setter returns the factory that was in place, which is kept for TearDown. From here on a
    // generator made through the factory is a recorder, so a run of the screen writes no debit
    // unless a hook does.
    anterior_ = SetFabricaSefip(&NovoGravador);
  }
  // Undoes the steps of SetUp, the base last. GoogleTest also calls it after a failed ASSERT has
  // left the body early, so the tests do not have to restore the factory or the hook themselves.
  void TearDown() override {
    // Without this, other tests in the same program would go on getting the recorder when they ask
    // for a generator.
    SetFabricaSefip(anterior_);
    // Several hooks capture local variables of the test body by reference, and those are gone by
    // now. Dropping the hook makes sure that a later GenSefip call cannot reach them.
    AoGerar() = nullptr;
    // The base goes last because it was set up first: factory and hook are put back while what it
    // prepared is still there.
    TelaComPastaFixture::TearDown();
  }
  // Changes the company for the screens used after the call. It takes text, as the external
  // variables are set by text, and it is static because it uses nothing of the fixture. Tests that
  // switch between companies call it between two runs, not inside one.
  static void Ativa(const char* empresa) {
    // Both variables get the same value, so code that reads either of them sees the same company.
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, empresa);
  }

  // A SEFIP run of February 2024 for company 1.
  TValores Base() const {
    // Returned as a new set on each call, so a test can change its values through Com without
    // affecting others. February 2024 is the last competence before FGTS Digital, so with the
    // setting left empty the run is a SEFIP one, FD=0. The values come back in the record: tax 115
    // as argument 11, variation 0 as 12, the GFIP dates as 15 and 16, the GPS date as 17, the
    // competence as 18 and the folder as 6.
    return {{"Compet", "01/02/2024"}, {"TipoArq1", "1"},          {"pCodigoImposto", "115"},
            {"pVariacaoImposto", "0"}, {"ModalidadeArquivo", "0"}, {"RecolFGTS", "1"},
            {"DataVctoGFIP", "07/03/2024"}, {"DataRecolGFIP", "07/03/2024"}, {"TipoGPS1", "1"},
            {"DataRecolGPS", "20/03/2024"}, {"Empresas", "1"},      {"BuscarPorteEmp", "1"},
            {"Organograma", "0"},     {"VersaoValid", "600"},     {"RespArq", "1"},
            {"PessoaContato", "1"},   {"PastaArq", pasta_.string()}, {"pGerarProdutorRural", "1"}};
  }
  // An FGTS Digital run of March 2024 for company 1.
  TValores Digital() const {
    // Tax, dates and folder are left out on purpose of the mode: in March 2024 the panel fills tax
    // 1000 and variation 71 itself and disables those items. The generator is then called with
    // 115, 150 and 155 in turn, variation 71 and an empty folder. The month is also that of the
    // S-1200 and S-5003 rows and of the default dates of Debito(), so the employee checks and the
    // clearing of debits find something to work on.
    return {{"Compet", "01/03/2024"}, {"TipoArq1", "1"}, {"Empresas", "1"}, {"BuscarPorteEmp", "1"},
            {"VersaoValid", "600"},   {"TipoGPS1", "1"}, {"Organograma", "0"}, {"pGerarProdutorRural", "1"}};
  }

  // Creates the screen, sets the values (leaving each item), runs `acao`
  // (the run by default); the tree's lines and the message that ended it.
  std::pair<std::vector<std::string>, std::string> Rodar(
      const TValores& valores, const std::function<void(pl::TnDMDovodOroza&)>& acao = {}) {
    // Created by its registered class name, so the class must be registered in the test program.
    // Each call of Rodar has a screen of its own, and no item value carries over from one run to
    // the next; what is in the database does.
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPSefip");
    // The run needs the members of TnDMDovodOroza, while the creating function returns the general
    // component. The cast gives null for another type and also for a null pointer, so one test
    // below covers both cases.
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    std::vector<std::string> linhas;
    // Stays empty when the run ends without an exception, which is why tests compare it with "" to
    // mean success.
    std::string erro;
    if (!t) {
      // ADD_FAILURE is used because Rodar returns a value, and the fatal GoogleTest macros work
      // only in functions that return void. The returned text is not empty, so a caller that
      // asserts an empty error stops there too.
      ADD_FAILURE() << "sem tela";
      return {linhas, "sem tela"};
    }
    // Covers the entering of values as well as the action. A refusal while an item is set and one
    // during the run both end up in erro, and after the first of them the remaining values are not
    // set and the action does not run. The messages gathered so far are still collected below.
    try {
      // The values are entered in the order in which the container gives them, and each is left
      // before the next is set.
      for (const auto& [a, v] : valores) {
        t->SetControlValues(a, v);
        // Nobody moves the focus in a test, so the exit handler is called by hand for the item
        // just set. The panel tests read dependent items right after this loop: with Compet
        // 01/03/2024 and file type 1 they expect 19/04/2024 for the three payment dates, the
        // Friday before Saturday the 20th.
        t->npqDovodOrozaParamExit(t->Item(a));
      }
      // An action replaces the run and does not precede it. The panel tests pass one to look at
      // items, look-ups and enabled fields, and nothing is generated there. An ASSERT that fails
      // inside the action leaves only the lambda; Rodar goes on, collects the lines and destroys
      // the screen.
      if (acao)
        acao(*t);
      else
        t->Executar();
    } catch (const std::exception& e) {
      // Keeps the whole text, which the check tests compare for equality, not by a part of it.
      erro = e.what();
    }
    // The tree belongs to the screen and is only referred to here, so it has to be read before the
    // screen is destroyed.
    const pl::TnListaMensagem& arvore = t->MsgTreeProprio();
    // Declared as std::function because the lambda calls itself, which it could not do through a
    // variable declared with auto. It captures linhas and itself by reference, which holds as it
    // is used only within this method.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore.Filhos(id)) {
        // A node is written before its children, as its type number, a space and its text. Tests
        // use that prefix to check the kind of message as well, as in "1 Nenhum débito" or "4
        // Débitos do FGTS Digital". The depth of a node is not kept.
        linhas.push_back(std::to_string(arvore.No(f)->Tipo) + " " + arvore.No(f)->Texto);
        // Goes down before the next sibling, so the details of a message follow it directly in the
        // list.
        visitar(f);
      }
    };
    // Starts at node 0, which is itself not listed, only what hangs below it.
    visitar(0);
    // The message list is separate from the tree and is added after it with its key, for example
    // "msg 1 Debitos não serão excluidos.". The "msg " prefix keeps these lines apart from tree
    // lines, which begin with a number.
    for (const auto& [k, m] : t->MsgLista()) linhas.push_back("msg " + std::to_string(k) + " " + m);
    // Comes after both collections. By now linhas and erro hold copies of the texts, so nothing
    // returned points into the destroyed screen.
    pl::DestruirDMDefinitivo(dm);
    return {linhas, erro};
  }

  // Looks for the text anywhere in a line, so a test can leave out the type number in front or a
  // tail that varies, such as the path after "[Configuracao] de ". Letters, accents and spaces
  // must match exactly. An empty list gives false. The text has to lie within one line, as lines
  // are not joined.
  static bool Contem(const std::vector<std::string>& linhas, const std::string& texto) {
    for (const auto& l : linhas)
      if (l.find(texto) != std::string::npos) return true;
    return false;
  }
  // Gives the whole table as one text, across all companies, so a test can compare everything that
  // remains and notice a row too many as well as one missing. An empty table gives an empty text.
  static std::string Debitos() {
    // Sorted by the first two columns, company and key, so the text does not depend on the order
    // in which rows were written. The column order here is the field order used below.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOIMPOSTO, BASECALCULO, VALORDEBITO FROM DEBITOFGTS ORDER BY 1, 2");
    std::string r;
    // A row reads company/key/tax:base|value and ends in a space, the last one too, so expected
    // texts keep that space. Decimals come out with a comma. In the netting test the paid debit 20
    // has 600.00 and 48.00 and the new debit 50 has 1000.00 and 80.00; what remains of the new one
    // is "1/50/115:400,00|32,00 ". When 90.00 was paid, more than the new 80.00, debit 50 must be
    // gone from the text.
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" + ds->Fields(2)->AsString() + ":" +
           pl::FormatFloat("0.00", ds->Fields(3)->AsFloat()) + "|" + pl::FormatFloat("0.00", ds->Fields(4)->AsFloat()) +
           " ";
    return r;
  }
  // Meant for a SELECT COUNT(*), which returns one row even when nothing matches. Hooks call it
  // during a run: with an old debit of tax 115 in the table, "115:0" shows that the screen had
  // removed it before calling the generator, and in the run of the 13th a count of 1 shows that
  // the debit was left alone.
  static int Contar(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    // Takes the first column of the first row without moving the cursor, so the query must return
    // at least one row.
    return ds->Fields(0)->AsInteger();
  }

  // The factory found by SetUp, held for the length of one test so that TearDown can put it back.
  // Null until SetUp stores it.
  TnFabricaSefip anterior_ = nullptr;
};

// ------------------------------------------------------------ panel and checks

#define CASOS_DECL_SEFIP_PAINEL(Fixture)                                                                           \
  /* The grouping period's look-up offers type-9 periods only, whatever filter it had. */                         \
  TEST_F(Fixture, SefipGroupingPeriodLookUpOffersType9Only) {                                                     \
    std::vector<std::string> filtros;                                                                             \
    Rodar({}, [&](pl::TnDMDovodOroza& t) {                                                                        \
      t.DepoisConfigurar(t.GetForm());                                                                            \
      pl::TnFraControle& c = t.EdFindFieldControl("pCodigoPerCalculoAgrupador");                                  \
      ASSERT_TRUE(static_cast<bool>(c.OnFiltroLookup));                                                           \
      for (std::string f : {std::string(), std::string("  "), std::string("T_T.CODIGOEMPRESA = 1")}) {            \
        c.OnFiltroLookup(c, f);                                                                                   \
        filtros.push_back(f);                                                                                     \
      }                                                                                                           \
    });                                                                                                           \
    EXPECT_EQ(filtros, (std::vector<std::string>{" (T_T.CODIGOTIPOCALC = 9)", " (T_T.CODIGOTIPOCALC = 9)",        \
                                                 "T_T.CODIGOEMPRESA = 1 and (T_T.CODIGOTIPOCALC = 9) "}));        \
  }                                                                                                               \
                                                                                                                  \
  /* The hosted edition looks both tax items up among the FGTS taxes only; the desktop keeps the default. */      \
  TEST_F(Fixture, SefipTaxLookUpOfTheFGTSTaxesOnlyInTheHostedEdition) {                                           \
    std::vector<std::string> consultas;                                                                           \
    for (bool cloud : {false, true}) {                                                                            \
      pl::SetEhCloud(cloud);                                                                                      \
      Rodar({}, [&](pl::TnDMDovodOroza& t) {                                                                      \
        t.DepoisConfigurar(t.GetForm());                                                                          \
        for (const char* a : {"pCodigoImposto", "pVariacaoImposto"}) consultas.push_back(t.Item(a).Consult);      \
      });                                                                                                         \
    }                                                                                                             \
    pl::SetEhCloud(false);                                                                                        \
    EXPECT_EQ(consultas, (std::vector<std::string>{"", "", "nKivDCImpostoGrupoFGTSSomente",                       \
                                                   "nKivDCImpostoGrupoFGTSSomente"}));                            \
  }                                                                                                               \
                                                                                                                  \
  /* A grouping period's competence and group period as texts, of the active company only; none without a row. */ \
  TEST_F(Fixture, SefipGroupingPeriodDataOfTheActiveCompany) {                                                    \
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) " \
                          "VALUES (1, 77, 9, DATE '2024-02-01')");                                                \
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, PERIODOINICIAL, "   \
                          "PERIODOFINAL) VALUES (1, 77, DATE '2023-05-01', DATE '2023-12-01')");                  \
    using TDados = std::map<std::string, std::string>;                                                            \
    EXPECT_EQ(staffdesk::TnmoxDPSefip::PegarDadosPeriodoCalculoAgrupador(77),                                     \
              (TDados{{"Compet", "01/02/2024"}, {"PeriodoInicial", "01/05/2023"}, {"PeriodoFinal", "01/12/2023"}}));\
    EXPECT_TRUE(staffdesk::TnmoxDPSefip::PegarDadosPeriodoCalculoAgrupador(78).empty());                          \
    Ativa("2");                                                                                                   \
    EXPECT_TRUE(staffdesk::TnmoxDPSefip::PegarDadosPeriodoCalculoAgrupador(77).empty());                          \
    Ativa("1");                                                                                                   \
  }                                                                                                               \
                                                                                                                  \
                                                                                                                  \
  TEST_F(Fixture, SefipPanelDatesFollowTheCompetence) {                                                           \
    struct TCaso {                                                                                                \
      const char* compet;                                                                                         \
      const char* tipo;                                                                                           \
      const char* gps;                                                                                            \
      const char* gfip;                                                                                           \
    };                                                                                                            \
    /* 20/04/2024 is a Saturday; 20/12/2023 a Wednesday; 20/10/2024 a Sunday */                                 \
    for (const TCaso& c : {TCaso{"01/03/2024", "1", "19/04/2024", "19/04/2024"},                                   \
                           TCaso{"01/12/2023", "2", "20/12/2023", "19/01/2024"},                                   \
                           TCaso{"01/09/2024", "1", "18/10/2024", "18/10/2024"}}) {                                \
      std::string gps, vcto, recol;                                                                               \
      Rodar({{"TipoArq1", c.tipo}, {"Compet", c.compet}}, [&](pl::TnDMDovodOroza& t) {                            \
        gps = t.Param("DataRecolGPS");                                                                            \
        vcto = t.Param("DataVctoGFIP");                                                                           \
        recol = t.Param("DataRecolGFIP");                                                                         \
      });                                                                                                         \
      EXPECT_EQ(gps, c.gps) << c.compet;                                                                          \
      EXPECT_EQ(vcto, c.gfip) << c.compet;                                                                        \
      EXPECT_EQ(recol, c.gfip) << c.compet;                                                                       \
    }                                                                                                             \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, SefipPanelFgtsDigitalFillsTheTaxAndDisablesSefipItems) {                                        \
    bool impostoHabilitado = true, pastaHabilitada = true, datasHabilitadas = true;                               \
    std::string imposto, variacao;                                                                                \
    Rodar({{"TipoArq1", "1"}, {"Compet", "01/03/2024"}}, [&](pl::TnDMDovodOroza& t) {                             \
      imposto = t.Param("pCodigoImposto");                                                                        \
      variacao = t.Param("pVariacaoImposto");                                                                     \
      impostoHabilitado = t.EdEnabledField("pCodigoImposto");                                                     \
      pastaHabilitada = t.EdEnabledField("PastaArq");                                                             \
      datasHabilitadas = t.EdEnabledField("DataRecolGPS");                                                        \
    });                                                                                                           \
    EXPECT_EQ(imposto, "1000");                                                                                   \
    EXPECT_EQ(variacao, "71");                                                                                    \
    EXPECT_FALSE(impostoHabilitado);                                                                              \
    EXPECT_FALSE(pastaHabilitada);                                                                                \
    EXPECT_FALSE(datasHabilitadas);                                                                               \
    /* a public body keeps SEFIP in 2024 */                                                                       \
    Ativa("3");                                                                                                   \
    Rodar({{"TipoArq1", "1"}, {"Compet", "01/03/2024"}}, [&](pl::TnDMDovodOroza& t) {                             \
      impostoHabilitado = t.EdEnabledField("pCodigoImposto");                                                     \
      pastaHabilitada = t.EdEnabledField("PastaArq");                                                             \
    });                                                                                                           \
    EXPECT_TRUE(impostoHabilitado);                                                                               \
    EXPECT_TRUE(pastaHabilitada);                                                                                 \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, SefipPanelModality0IsRefusedForThe13th) {                                                       \
    std::string modalidade, erro;                                                                                 \
    Rodar({{"TipoArq1", "2"}}, [&](pl::TnDMDovodOroza& t) {                                                       \
      try {                                                                                                       \
        t.SetControlValues("ModalidadeArquivo", "0");                                                             \
      } catch (const std::exception& e) {                                                                         \
        erro = e.what();                                                                                          \
      }                                                                                                           \
      modalidade = t.Param("ModalidadeArquivo");                                                                  \
    });                                                                                                           \
    EXPECT_EQ(erro, "Modalidade não permitida para esse tipo de arquivo.");                                       \
    EXPECT_EQ(modalidade, "1");                                                                                   \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, SefipChecksRefuseWithTheirMessages) {                                                           \
    struct TCaso {                                                                                                \
      const char* ativa;                                                                                          \
      TValores mudar;                                                                                             \
      const char* erro;                                                                                           \
    };                                                                                                            \
    const std::vector<TCaso> casos = {                                                                            \
        {"1", {{"TipoArq1", "2"}, {"Compet", "01/11/2023"}, {"ModalidadeArquivo", "1"}},                          \
         "Para 13º Salário a competência deve ser no mês de dezembro."},                                          \
        {"1", {{"pCodigoImposto", "1000"}, {"pVariacaoImposto", "71"}},                                           \
         "Código de imposto válido somente para competência posterior ao FGTS Digital"},                          \
        {"1", {{"pCodigoImposto", "650"}, {"TipoArq1", "5"}},                                                     \
         "É necessário especificar a competência inicial e final."},                                              \
        {"1", {{"pVariacaoImposto", "3"}}, "Imposto (código de recolhimento e variação) incorreto."},              \
        {"1", {{"BuscarPorteEmp", "2"}}, "Código Outra Empresa Inválido!"},                                        \
        {"1", {{"TipoGPS1", "7"}}, "Tipo da G.P.S. Inválido!"},                                                    \
        {"1", {{"DataRecolGPS", ""}}, "Data de Recolhimento da GPS não pode ser vazia!"},                          \
        {"1", {{"Compet", "01/03/2024"}, {"TipoArq1", "5"}, {"pCodigoImposto", "115"}},                           \
         "Para Tipo do Arquivo Normal Complementar informar o Código Imposto 650/660"},                           \
    };                                                                                                            \
    for (const TCaso& c : casos) {                                                                                \
      Ativa(c.ativa);                                                                                             \
      teste_decl_sefip::Chamadas().clear();                                                                                         \
      const auto [linhas, erro] = Rodar(Com(Base(), c.mudar));                                                    \
      EXPECT_EQ(erro, c.erro);                                                                                    \
      EXPECT_TRUE(teste_decl_sefip::Chamadas().empty()) << c.erro;                                                                  \
    }                                                                                                             \
    /* tax 1000 before March 2024 passes for a public body */                                                     \
    Ativa("3");                                                                                                   \
    teste_decl_sefip::Chamadas().clear();                                                                                           \
    const auto [linhas, erro] =                                                                                   \
        Rodar(Com(Base(), {{"Empresas", "3"}, {"pCodigoImposto", "1000"}, {"pVariacaoImposto", "71"}}));          \
    EXPECT_EQ(erro, "");                                                                                          \
    EXPECT_EQ(teste_decl_sefip::Chamadas().size(), 1u);                                                                             \
  }

// ------------------------------------------------------------------- the runs

#define CASOS_DECL_SEFIP_EXECUCAO(Fixture)                                                                         \
  TEST_F(Fixture, SefipRunHandsThe35ArgumentsToTheGenerator) {                                                    \
    const auto [linhas, erro] = Rodar(Com(Base(), {{"Estabs", "1"}, {"FuncsFiltro", "2"}}));                      \
    ASSERT_EQ(erro, "");                                                                                          \
    ASSERT_EQ(teste_decl_sefip::Chamadas().size(), 1u);                                                                             \
    EXPECT_EQ(teste_decl_sefip::Chamadas()[0], "FD=0 PE=0 ORIG=115 | 1=1 2=1 3=0 4= 5= 6=" + pasta_.string() +                       \
                                 " 7=600 8=0 9=0 10=1 11=115 12=0 13=1 14=0 15=07/03/2024 16=07/03/2024 "          \
                                 "17=20/03/2024 18=01/02/2024 19=0 20=0 21=0 22=1 23=prog 24=- 25=0 26=2 27=1 "    \
                                 "28=1 29=1 30=ctrl 31=0 32=agora 33=agora 34=1 35=1");                            \
    /* the clearance step at the end of the run lists what the generator registered */                        \
    EXPECT_TRUE(Contem(linhas, "Baixa automática: empresa 1, filial 1, imposto 115/0, 01/02/2024 a 29/02/2024")); \
    /* a filled employee filter keeps the debits */                                                               \
    EXPECT_TRUE(Contem(linhas, "msg 1 Debitos não serão excluidos."));                                            \
    EXPECT_FALSE(Contem(linhas, "Débito gerado."));                                                               \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, SefipComplementaryFileWarnsOfSizeOrGpsChangesInItsRange) {                                     \
    const TValores complementar = Com(Base(), {{"TipoArq1", "5"}, {"pCodigoImposto", "650"},                      \
                                               {"pCompetIni", "01/2023"}, {"pCompetFim", "06/2023"}});            \
    const char* titulo = "1 Verificar Alterações do Regime/Porte Empresa no Período ou GPS no Período";           \
    /* a change on the range's first day applies to all of it */                                                  \
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP) VALUES (1, DATE '2023-01-01', 1)"); \
    auto [l1, e1] = Rodar(complementar);                                                                          \
    ASSERT_EQ(e1, "");                                                                                            \
    EXPECT_FALSE(Contem(l1, titulo));                                                                             \
    ASSERT_EQ(teste_decl_sefip::Chamadas().size(), 1u);                                                           \
    EXPECT_NE(teste_decl_sefip::Chamadas()[0].find(" 32=01/01/2023 33=01/06/2023 "), std::string::npos)           \
        << teste_decl_sefip::Chamadas()[0];                                                                       \
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP) VALUES (1, DATE '2023-04-01', 2)"); \
    auto [l2, e2] = Rodar(complementar);                                                                          \
    ASSERT_EQ(e2, "");                                                                                            \
    EXPECT_TRUE(Contem(l2, titulo));                                                                              \
    EXPECT_TRUE(Contem(l2, "4 Existem datas de alterações no Porte Empresa ou GPS dentro das competências"));     \
    EXPECT_EQ(teste_decl_sefip::Chamadas().size(), 2u);                                                           \
  }                                                                                                               \
                                                                                                                  \
  /* The FGTS Digital setting decides every competence, as the help says: off, a SEFIP of 06/2025 is */       \
  /* handed to the generator and told to be against the law's date; on, 02/2024 is FGTS Digital. */            \
  TEST_F(Fixture, SefipFollowsTheFgtsDigitalSettingInEveryCompetence) {                                         \
    struct TRepor {                                                                                               \
      ~TRepor() { pl::nConfig().SetValor("HabilitaFGTSDigital", ""); }                                           \
    } repor;                                                                                                      \
    struct TCaso {                                                                                                \
      const char* Config;                                                                                         \
      const char* Compet;                                                                                         \
      const char* Modo;                                                                                           \
      const char* Diz;                                                                                            \
    };                                                                                                            \
    const TCaso casos[] = {                                                                                       \
        {"", "01/02/2024", "FD=0", ""},                                                                           \
        {"", "01/06/2025", "FD=1", "Arquivo SEFIP não gerado: a competência é do FGTS Digital."},                 \
        {"0", "01/06/2025", "FD=0",                                                                               \
         "1 Arquivo SEFIP da competência 06/2025 gerado, embora pela data da lei seja do FGTS Digital: FGTS "      \
         "Digital desligado em todas as competências, como a configuração define (HabilitaFGTSDigital na seção "  \
         "[Configuracao] de "},                                                                                   \
        {"0", "01/02/2024", "FD=0", ""},                                                                          \
        {"1", "01/02/2024", "FD=1",                                                                               \
         "Arquivo SEFIP não gerado: FGTS Digital ligado em todas as competências, como a configuração define"},   \
    };                                                                                                            \
    for (const TCaso& c : casos) {                                                                                \
      SCOPED_TRACE(std::string(c.Config) + " " + c.Compet);                                                       \
      pl::nConfig().SetValor("HabilitaFGTSDigital", c.Config);                                                    \
      teste_decl_sefip::Chamadas().clear();                                                                       \
      const bool digital = std::string(c.Modo) == "FD=1";                                                         \
      const auto [linhas, erro] = Rodar(Com(digital ? Digital() : Base(), {{"Compet", c.Compet}}));              \
      ASSERT_EQ(erro, "");                                                                                        \
      ASSERT_FALSE(teste_decl_sefip::Chamadas().empty());                                                         \
      for (const std::string& chamada : teste_decl_sefip::Chamadas())                                             \
        EXPECT_EQ(chamada.rfind(c.Modo, 0), 0u) << chamada;                                                       \
      /* the SEFIP mode hands the folder to the generator, the FGTS Digital mode none */                          \
      EXPECT_EQ(teste_decl_sefip::Chamadas()[0].find(" 6=" + pasta_.string()) != std::string::npos, !digital);    \
      if (*c.Diz) {                                                                                               \
        EXPECT_TRUE(Contem(linhas, c.Diz));                                                                       \
      } else {                                                                                                    \
        EXPECT_FALSE(Contem(linhas, "data da lei"));                                                              \
      }                                                                                                           \
    }                                                                                                             \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, SefipFgtsDigitalRunsThreePassesClearingEachCode) {                                              \
    for (const auto& [imp, chave] : {std::pair{115, 11}, std::pair{150, 12}, std::pair{155, 13}})                 \
      pl::ExecutarSQLDireto(teste_decl_sefip::Debito(1, chave, imp, 1, "10.00", "0.80"));                                           \
    std::vector<std::string> antes;                                                                               \
    teste_decl_sefip::AoGerar() = [&](int codigo) {                                                                                 \
      antes.push_back(std::to_string(codigo) + ":" +                                                              \
                      std::to_string(Contar("SELECT COUNT(*) FROM DEBITOFGTS WHERE CODIGOIMPOSTO = " +             \
                                            std::to_string(codigo))));                                             \
    };                                                                                                            \
    const auto [linhas, erro] = Rodar(Digital());                                                                 \
    ASSERT_EQ(erro, "");                                                                                          \
    ASSERT_EQ(teste_decl_sefip::Chamadas().size(), 3u);                                                                             \
    EXPECT_EQ(antes, (std::vector<std::string>{"115:0", "150:0", "155:0"}));                                      \
    const char* esperado[] = {"FD=1 PE=1 ORIG=115", "FD=1 PE=0 ORIG=150", "FD=1 PE=0 ORIG=155"};                    \
    const char* codigo[] = {" 11=115 ", " 11=150 ", " 11=155 "};                                                  \
    for (int i = 0; i < 3; ++i) {                                                                                 \
      EXPECT_EQ(teste_decl_sefip::Chamadas()[i].rfind(esperado[i], 0), 0u) << teste_decl_sefip::Chamadas()[i];                                        \
      EXPECT_NE(teste_decl_sefip::Chamadas()[i].find(codigo[i]), std::string::npos) << teste_decl_sefip::Chamadas()[i];                               \
      EXPECT_NE(teste_decl_sefip::Chamadas()[i].find(" 6= 7=600"), std::string::npos) << teste_decl_sefip::Chamadas()[i];                             \
      EXPECT_NE(teste_decl_sefip::Chamadas()[i].find(" 12=71 "), std::string::npos) << teste_decl_sefip::Chamadas()[i];                               \
      EXPECT_NE(teste_decl_sefip::Chamadas()[i].find(" 35=0"), std::string::npos) << teste_decl_sefip::Chamadas()[i];                                 \
    }                                                                                                             \
    /* the fake generator records no debit: a notice says so, never a confirmation */                            \
    EXPECT_TRUE(Contem(linhas, "1 Nenhum débito do FGTS Digital registrado na competência 03/2024"));             \
    EXPECT_FALSE(Contem(linhas, "Débito gerado"));                                                                \
    /* the employee checks: CAIO has no S-1200; BIA's deposit is 0.01 above */                                    \
    EXPECT_TRUE(Contem(linhas, "Não foi identificado evento remuneratório (S-1200 ou S-2299) processado"));       \
    EXPECT_TRUE(Contem(linhas, "Foram encontrados Empregados com diferença de valores apurados."));               \
    int semEvento = 0, diferenca = 0;                                                                             \
    for (std::size_t i = 0; i < linhas.size(); ++i) {                                                             \
      if (linhas[i].find("Funcionário: 3") != std::string::npos) ++semEvento;                                     \
      if (linhas[i].find("Funcionário: 2") != std::string::npos) ++diferenca;                                     \
      EXPECT_EQ(linhas[i].find("Funcionário: 1"), std::string::npos) << linhas[i];                                \
    }                                                                                                             \
    EXPECT_EQ(semEvento, 1);                                                                                      \
    EXPECT_EQ(diferenca, 1);                                                                                      \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, SefipFgtsDigitalNamesTheDebitsRecorded) {                                                     \
    /* the passes of 115 and 150 record 80.00 and 40.00: two debits, 120.00 */                                    \
    teste_decl_sefip::AoGerar() = [](int codigo) {                                                                \
      if (codigo == 115) pl::ExecutarSQLDireto(teste_decl_sefip::Debito(1, 50, 115, 1, "1000.00", "80.00"));    \
      if (codigo == 150) pl::ExecutarSQLDireto(teste_decl_sefip::Debito(1, 51, 150, 1, "500.00", "40.00"));     \
    };                                                                                                            \
    const auto [linhas, erro] = Rodar(Digital());                                                                 \
    ASSERT_EQ(erro, "");                                                                                          \
    EXPECT_TRUE(Contem(linhas, "4 Débitos do FGTS Digital registrados na competência 03/2024: 2, total R$ 120")); \
    /* without debits nor an S-5003 return of the competence, the reason is named */                              \
    teste_decl_sefip::AoGerar() = {};                                                                             \
    pl::ExecutarSQLDireto("DELETE FROM DEBITOFGTS");                                                              \
    pl::ExecutarSQLDireto("DELETE FROM ESOCIALEVENTORETORNO5003");                                                \
    const auto [l2, e2] = Rodar(Digital());                                                                       \
    ASSERT_EQ(e2, "");                                                                                            \
    EXPECT_TRUE(Contem(l2, "1 Nenhum débito do FGTS Digital registrado na competência 03/2024: não há retorno "   \
                           "S-5003 da competência importado."));                                                  \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, SefipFgtsDigital13thDoesNotClearThePasses) {                                                    \
    pl::ExecutarSQLDireto(teste_decl_sefip::Debito(1, 11, 150, 1, "10.00", "0.80", "1", "2024-12-01", "2024-12-31"));              \
    std::vector<int> antes;                                                                                       \
    teste_decl_sefip::AoGerar() = [&](int codigo) {                                                                                 \
      if (codigo == 150) antes.push_back(Contar("SELECT COUNT(*) FROM DEBITOFGTS WHERE CODIGOIMPOSTO = 150"));    \
    };                                                                                                            \
    const auto [linhas, erro] =                                                                                   \
        Rodar(Com(Digital(), {{"Compet", "01/12/2024"}, {"TipoArq1", "2"}, {"ModalidadeArquivo", "1"}}));         \
    ASSERT_EQ(erro, "");                                                                                          \
    EXPECT_EQ(teste_decl_sefip::Chamadas().size(), 3u);                                                                             \
    EXPECT_EQ(antes, std::vector<int>{1});                                                                        \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, SefipFgtsDigitalNetsTheNewDebitAgainstThePaidOne) {                                             \
    struct TCaso {                                                                                                \
      const char* base;                                                                                           \
      const char* valor;                                                                                          \
      const char* resta;                                                                                          \
    };                                                                                                            \
    for (const TCaso& c : {TCaso{"600.00", "48.00", "1/20/1000:600,00|48,00 1/50/115:400,00|32,00 "},             \
                           TCaso{"600.00", "90.00", "1/20/1000:600,00|90,00 "}}) {                                \
      pl::ExecutarSQLDireto("DELETE FROM DEBITOFGTS");                                                            \
      pl::ExecutarSQLDireto(teste_decl_sefip::Debito(1, 20, 1000, 2, c.base, c.valor));                                             \
      teste_decl_sefip::AoGerar() = [](int codigo) {                                                                                \
        if (codigo == 115) pl::ExecutarSQLDireto(teste_decl_sefip::Debito(1, 50, 115, 1, "1000.00", "80.00"));                      \
      };                                                                                                          \
      const auto [linhas, erro] = Rodar(Digital());                                                               \
      ASSERT_EQ(erro, "");                                                                                        \
      EXPECT_EQ(Debitos(), c.resta) << c.valor;                                                                   \
    }                                                                                                             \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, SefipFgtsDigitalSkipsACompanyWithAnotherGenerationMode) {                                       \
    /* company 2's paid debit was generated per establishment; the company generates as a whole */              \
    pl::ExecutarSQLDireto(teste_decl_sefip::Debito(2, 77, 1000, 2, "10.00", "0.80", "2"));                                          \
    const auto [linhas, erro] = Rodar(Com(Digital(), {{"Empresas", "1..2"}}));                                    \
    ASSERT_EQ(erro, "");                                                                                          \
    EXPECT_TRUE(Contem(linhas, "Existem créditos Vinculados. Faça a limpeza manualmente para poder continuar.")); \
    EXPECT_TRUE(Contem(linhas, "Número Débito: 77"));                                                             \
    ASSERT_EQ(teste_decl_sefip::Chamadas().size(), 3u);                                                                             \
    EXPECT_NE(teste_decl_sefip::Chamadas()[0].find("| 1=1 2="), std::string::npos) << teste_decl_sefip::Chamadas()[0];                                \
    /* when every company differs nothing is generated */                                                         \
    teste_decl_sefip::Chamadas().clear();                                                                                           \
    const auto [l2, e2] = Rodar(Com(Digital(), {{"Empresas", "2"}}));                                             \
    EXPECT_EQ(e2, "");                                                                                            \
    EXPECT_TRUE(teste_decl_sefip::Chamadas().empty());                                                                              \
    EXPECT_FALSE(Contem(l2, "Débito gerado."));                                                                   \
  }

}  // namespace teste_decl_sefip
