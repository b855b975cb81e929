/*
 * Drives the salary export screen against a test database and compares messages, stored numbers,
 * recorded statuses and output folder with what is expected. SetUp prepares the database, a
 * temporary folder and the plugin; a test then creates a screen, fills its panel, runs it through
 * Erro, which turns a raised exception into text, and reads the effects back with Seq, Status and
 * Arvore. The test bodies live in the macro at the end, which is expanded with the name of a
 * fixture derived from CasosExportSal. Test mode, the automated-calculation flag and the external
 * variables outlive a single test, so TearDown puts them back.
 */
#pragma once
// The bank salary export screen on the demo data set (no payroll
// calculated: nothing to pay) with the agreements of its 08-pagamento file:
// the panel's items and checks, the sequence numbers of the paying account,
// the choice of the layout, and the automated calculation's way of
// recording refusals. The runs that pay the demo payroll are in
// CasosExportSalDemo.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste_exportsal {

namespace fs = std::filesystem;

// Abstract base: a derived fixture supplies only Tipo() and passes its own name to
// CASOS_EXPORT_SAL. GoogleTest builds a new fixture object for each test, so the fields below
// start empty each time, and a test cannot count on data, files or screens left by another one.
class CasosExportSal : public ::testing::Test {
 protected:
  // Chooses the connection type of the test database. It is called from SetUp and not from a
  // constructor, because during construction of the base the derived override is not yet
  // reachable.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters for cleaning up: each resource is stored in its field as soon as it exists,
  // and GoogleTest calls TearDown even when SetUp skips, fails an assertion or throws. TearDown
  // therefore has to cope with a fixture that is only partly set up.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null result means no database is available for this type, so the test is reported as
    // skipped and not as failed. The macro returns from SetUp at once; the test body does not run,
    // but TearDown does, with no folder and no module set.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Tests rely on the values loaded here, notably the stored file number 1 of the paying account
    // at bank 1. Reloading for each test is what lets one of them raise that number to 5 or 41
    // while another still expects to find 1.
    teste::CarregarDadosDemo();
    // The six X characters are required by mkdtemp, which overwrites them in place with a unique
    // suffix. That is why the path is kept in a modifiable string and handed over through data().
    std::string molde = (fs::temp_directory_path() / "exportsal-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    // Assigned only after mkdtemp has succeeded, so a non-empty pasta_ means that the folder
    // exists and belongs to this test. Being set before the plugin is loaded, it lets TearDown
    // remove the folder even if the load throws.
    pasta_ = molde;
    // Loaded before a test body can create a screen by class name, and kept until TearDown. The
    // handle goes into modulo_ so that the same module is released there.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Cleared at the start as well as at the end, so that values set by other code in the same
    // process before this fixture do not reach the screen.
    pl::LimparExternalVars();
    // With test mode on, the panel's own checks are left out and only those of the run apply. The
    // tests of the panel's messages need it off; the test of banks without a layout turns it on
    // itself after SetUp.
    pl::SetModoTeste(false);
  }

  // Undoes process-wide changes here and not at the end of each test body, because a failed ASSERT
  // leaves the body early. The queued dialog answers are not among them: the tests that add
  // answers call Limpar before and after using them.
  void TearDown() override {
    pl::SetModoTeste(false);
    // Left on, this flag would make later runs record their refusals instead of raising them, and
    // Erro would return an empty text where a message is expected.
    pl::SetEhCalcAutoFolha(false);
    // Releases the step control that the automated-calculation test obtains and fills with
    // configuration 1 and step 15, so that its companies and steps do not carry over into another
    // test. It is called for the other tests too, which never asked for the control.
    pl::LiberarControleCalcAutoEtapaEmp();
    pl::LimparExternalVars();
    // Unloading comes after the test body has ended, when the screens held by its local variables
    // have already been destroyed. A screen kept in a fixture field would outlive this call, and
    // its destruction could then need code that is no longer loaded. The check covers a SetUp that
    // stopped before the load.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // Passing an error code selects the overload of remove_all that reports file system errors
    // there instead of throwing. The code is not examined, so a folder that cannot be deleted does
    // not turn a passed test into a failed one.
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }

  // The screen, created by its name as the host and the termination work
  // area create it; destroyed with the fixture's helper.
  struct TTela {
    // The owning pointer: the destructor releases the screen through this one. The wizard test
    // also starts from it, casting it to the wizard page interface, which is another view of the
    // same object.
    pl::TnComponent* dm = nullptr;
    // The same object as dm, seen as the export panel's type; it is not released separately. It
    // stays null when the created object is not of that type, which is why the first panel test
    // asserts on it before using Set.
    pl::TnDMDovodOroza* tela = nullptr;
    // Runs when the unique_ptr from NovaTela goes out of scope, also after a failed ASSERT. Keep a
    // single TTela for each screen: a copy would hold the same dm and destroy it a second time.
    ~TTela() {
      if (dm) pl::DestruirDMDefinitivo(dm);
    }
    // Setting a value also runs the panel's reactions to the change, so what is read back may
    // differ: "567-89" in NumeroConta1 becomes "56789", and "0" in Funcs becomes empty. The order
    // of calls matters for the same reason: choosing Banco 20033 after GerarVlr "1;4" and Tercs
    // "5" leaves "1" and an empty Tercs.
    void Set(const char* alias, const std::string& v) { tela->SetControlValues(alias, v); }
    // Gives the value the screen holds now, after its own changes. Tests use it both to see what
    // Set led to and, after a run, to see what the run put on the panel, such as the proposed file
    // number.
    std::string Get(const char* alias) const { return tela->Param(alias); }
  };

  // Returns a screen with nothing filled in. Tests that loop over cases call it once for each
  // case, so that items changed or emptied by one refusal do not influence the next; only the
  // database and the folder are shared between the cases of one test.
  static std::unique_ptr<TTela> NovaTela() {
    // The holder exists before the screen does, so the screen has an owner as soon as its pointer
    // is stored in dm.
    auto t = std::make_unique<TTela>();
    t->dm = pl::CriarDMNovo("TnmoxDPExportSal");
    // A checked cast: an object of another type, or a null dm, gives null here and not an invalid
    // pointer. The object itself still gets destroyed through dm.
    t->tela = dynamic_cast<pl::TnDMDovodOroza*>(t->dm);
    return t;
  }

  // A panel a clerk would fill for the Banco do Brasil agreement of company 1.
  void Preencher(TTela& t, const std::string& banco = "1") {
    // Company 1 and establishment 1 are also the keys fixed in the query of Seq, so a number
    // stored by a run of this panel shows up there. Changing them here without changing that query
    // would make the "nothing stored" checks look at another account.
    t.Set("CodigoEmpresa", "1");
    t.Set("CodigoEstab", "1");
    // This is the layout number, not always the bank code. Choosing it fills CodigoBanco as well:
    // "133240" gives "133" and "60237" gives "237", so callers pass only the layout. The test that
    // needs layout 0 with bank 341 sets CodigoBanco itself first.
    t.Set("Banco", banco);
    // Agency 1234 and account 56789 must stay equal to the values used elsewhere: the test of the
    // number reservation binds both as parameters, and the Itaú case inserts a row with them for
    // bank 341.
    t.Set("AgenciaEmpresa", "1234");
    // Digits only. The panel drops a hyphen by itself, but a letter is refused: "5678X" raises the
    // message that the account number is invalid and quotes the value.
    t.Set("NumeroConta1", "56789");
    t.Set("QualBanco", "2");
    // Takes a list separated by semicolons. The value 1 alone is accepted by the layouts these
    // tests run it with, while "1;2" is refused for layout 85 and "2" alone for layout 47, which
    // in turn lets "4" alone through. After the refusal for layout 85 the item is found empty.
    t.Set("GerarVlr", "1");
    // The period number returns in the default text of SemRemessa. The agreement tests vary it:
    // agreement 5, paid with the monthly payroll, demands a period, whereas agreement 6, paid
    // apart, refuses one, so its accepted case clears this item.
    t.Set("CodigoPerCalc", "2");
    t.Set("Funcs", "1..");
    // The reference point of the date checks. The four dates satisfy them together: generation on
    // the 3rd, payment on the 5th, and an interval from the 3rd to the 31st. A refusal case then
    // changes as little as it takes to break one rule.
    t.Set("DataGerac", "03/07/2025");
    // Must not come before the generation date: 01/07/2025 is refused against 03/07/2025. If it is
    // left empty, the initial date takes over this role and is the one compared with the
    // generation date.
    t.Set("DataPgto", "05/07/2025");
    // Equal to the generation date, which is within the limit. With no payment date, 01/07/2025
    // here is refused because it precedes 03/07/2025; with both this item and the payment date
    // empty, the panel asks for the initial date.
    t.Set("DataInicial", "03/07/2025");
    // Closes the interval and must not precede the initial date, so 01/07/2025 against 03/07/2025
    // is refused. Both ends of the interval are quoted in SemRemessa.
    t.Set("DataFinal", "31/07/2025");
    // One above the number 1 stored by the demo data, hence accepted without a question. With 5
    // stored, 3 and 5 are refused unless a re-send is confirmed; an empty item makes the run
    // propose 5 + 1 = 6, and "0" is refused by the panel.
    t.Set("NumeroSeqArq", "2");
    // The folder is empty when the test starts, so checking that it is still empty afterwards
    // proves that a refused run wrote no file. An empty path here is itself one of the refusals
    // tested.
    t.Set("PastaArq", pasta_.string());
  }

  // What a run of Preencher's panel raises on this data set, where June
  // is not calculated: it writes no file and says why (the screen's own
  // checks passed).
  static std::string SemRemessa(const std::string& periodo = " do período 2") {
    // Compared as a whole, so it has to follow Preencher: the dates are its DataInicial and
    // DataFinal, not the payment date of the 5th, and the default period is its CodigoPerCalc. The
    // periodo text brings its own leading space; an empty one, used when the run has no
    // calculation period, leaves "salários a gravar" with single spacing.
    return "Arquivo sem remessa bancária: nenhum pagamento de salários" + periodo +
           " a gravar com data de pagamento de 03/07/2025 a 31/07/2025 nos contratos, filiais e bancos "
           "escolhidos. Nenhum arquivo foi gravado e nenhum número seqüencial foi usado.";
  }

  // The message the run raises ("" when none).
  static std::string Erro(TTela& t) {
    // Turning the exception into text lets a test compare the exact message and go on using the
    // same screen, for instance to read its message tree or the items the refusal emptied.
    // Something thrown that does not derive from std::exception is not caught here and fails the
    // test.
    try {
      t.tela->Executar();
    } catch (const std::exception& e) {
      // The text is copied into the returned string before the exception object is destroyed at
      // the end of the handler.
      return e.what();
    }
    // Reached when the run raised nothing. In the automated calculation this does not mean
    // success: a refusal is recorded there instead of raised, so the tests of that mode also read
    // Status and the message tree.
    return "";
  }

  // Reads the stored number straight from the table and not from the panel, which proposes the
  // next one: with 41 stored, leaving the account item shows "42" while this still gives "41". It
  // is how a test proves that a failed run took no number.
  static std::string Seq(const char* coluna, int banco = 1) {
    // A column name cannot be bound as a parameter, so it is joined to the text and must be a
    // literal from the test; the bank goes in as :B. Agency and account are not part of the
    // filter, so the test data should hold one account for each bank queried.
    auto ds = pl::ExecutarSQL("SELECT " + std::string(coluna) +
                                  " FROM ESTABAGENCIA WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND CODIGOBANCO = :B",
                              pl::VarArrayOf({banco}));
    // The "-" stands both for a missing row and for a null number, and cannot be confused with a
    // stored value such as "0". The empty check comes first, so the field is read only when there
    // is a row.
    return ds->IsEmpty() || ds->Fields(0)->IsNull() ? "-" : ds->Fields(0)->AsString();
  }

  // Gives the outcome recorded for step 15 of a company as "status|text". A refusal reads like
  // "3|" followed by the message, and a run that went through reads "4|".
  static std::string Status(int empresa) {
    // Configuration 1 and step 15 are fixed here and have to agree with the test, which sets
    // CodigoConfig to 1 and starts the control with ";15". With other values there the query would
    // find no row and the result would be "-".
    auto ds = pl::ExecutarSQL(
        "SELECT STATUS, TEXTO FROM CALCAUTOETAPAEMP WHERE CODIGOCONFIG = 1 AND CODIGOEMPRESA = :E AND ETAPA = 15",
        pl::VarArrayOf({empresa}));
    if (ds->IsEmpty()) return "-";
    // A null text is turned into an empty one, so "4|" matches whether nothing or an empty text
    // was recorded. The separator is written in both cases, which keeps the status apart from the
    // message.
    return ds->Fields(0)->AsString() + "|" + (ds->Fields(1)->IsNull() ? std::string() : ds->Fields(1)->AsString());
  }

  // Every line of the screen's tree, "kind text", depth first.
  static std::vector<std::string> Arvore(pl::TnDMDovodOroza& tela) {
    // Bound by reference to the screen's own tree, so the lines must be collected while the screen
    // still exists. The returned vector holds copies and may be used after that.
    const pl::TnListaMensagem& a = tela.MsgTreeProprio();
    std::vector<std::string> r;
    // A lambda held by auto could not call itself by name, hence the std::function captured by
    // reference. Recursion goes as deep as the tree, and a node without children ends its branch.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : a.Filhos(id)) {
        // A line is added before its children are visited, so a parent comes right before its
        // subtree. The kind goes first: a refusal recorded as kind 0 reads "0 Favor Informar a
        // Pasta de Geração do Arquivo!", which lets a test check kind and text in one search.
        r.push_back(std::to_string(a.No(f)->Tipo) + " " + a.No(f)->Texto);
        visitar(f);
      }
    };
    // Starts from id 0, whose own text is not listed: only what hangs below it gets into the
    // result. A tree with nothing under it gives an empty vector.
    visitar(0);
    return r;
  }

  // Looks for part of a line, unlike the messages from Erro, which are compared whole. A test can
  // thus name just the stable words of a line and leave out its kind or the details around them.
  // With no lines the answer is false.
  static bool Tem(const std::vector<std::string>& linhas, const std::string& texto) {
    return std::any_of(linhas.begin(), linhas.end(),
                       [&](const std::string& l) { return l.find(texto) != std::string::npos; });
  }

  // Null when SetUp skipped. TearDown does not touch it, so it is released with the fixture
  // object, after the plugin has been unloaded and the folder removed.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Empty until the folder has been created; TearDown takes a non-empty value as leave to delete
  // the folder with its contents, so nothing but this test's own temporary folder may be stored
  // here.
  fs::path pasta_;
  // Value-initialised, so that the check in TearDown is false when SetUp ended before the plugin
  // was loaded.
  pl::TnModulo modulo_{};
};

// The layout of each bank code and layout number: every row of the screen's
// dispatch, kept by the layout registry.
inline void ConferirTabelaDeLeiautes() {
  // One expected row: bank code and layout number go in, a class name comes out. The code is
  // listed and not computed, because it does not always follow from the layout number: 10237
  // modulo 1000 is 237, but 133240 modulo 1000 is 240 while its code is 133.
  struct Caso {
    int codigo, banco;
    // Spelled as the registry gives it, including the differing prefixes and capitals, so do not
    // even them out. The same class may serve several rows: TmoxOExportSantander400 appears under
    // codes 8, 33 and 353.
    const char* classe;
  };
  // Only the rows listed here are checked. A layout added to the registry goes unnoticed until it
  // gets a row of its own, and one that is renamed or removed there makes its row fail. Code 133
  // appears only with layout 133240, which fits the test where layout 133 is refused as not
  // available.
  static constexpr Caso kCasos[] = {
      {1, 10001, "TmoxOExportBB200"},          {1, 20001, "TmoxOExportBrasilPlanilha"},
      {1, 1, "TmoxOExportBB"},                 {8, 10008, "TmoxOExportSantander400"},
      {8, 8, "TmoxOExportSantander"},          {27, 10027, "TmoxOExportBesc240"},
      {27, 27, "TmoxOExportBesc"},             {33, 10033, "TmoxOExportSantanderBanespa200"},
      {33, 20033, "TmoxOExportSantander400"},  {33, 33, "TmoxOExportSantanderBanespa"},
      {37, 10037, "TMoxOExportBanpara120"},    {37, 37, "TMoxOExportBanpara"},
      {38, 38, "TmoxOExportBanestado"},        {41, 10041, "TmoxOExportBanrisul240"},
      {41, 41, "TmoxOExportBanrisul"},         {47, 47, "TmoxOExportBanese81"},
      {70, 70, "TmoxOExportBcoBrasilia240"},   {77, 77, "TmoxOExportInter240"},
      {85, 30085, "TmoxOExportViacred240"},    {85, 85, "TmoxOExportCecred240"},
      {104, 10104, "TmoxOExportCEF240"},       {104, 104, "TmoxOExportCEF"},
      {130, 130, "TnMoxoExportCaruana163"},    {133, 133240, "TmoxOExportCresol240"},
      {136, 136, "TmoxOExportUnicred240"},     {190, 190, "TmoxOExportServicoop240"},
      {208, 208, "TmoxOExportBTGPactual240"},  {212, 212, "TmoxOExportOriginal240"},
      {237, 10237, "TmoxOExportBradesco500"},  {237, 20237, "TmoxOExportBradesco240"},
      {237, 30237, "TmoxOExportBradescoPagFor500"}, {237, 40237, "TmoxOExportBradesco100"},
      {237, 50237, "TmoxOExportBradesco250"},  {237, 60237, "TmoxOExportBradescoPIX240"},
      {237, 237, "TmoxOExportBradesco"},       {246, 246, "TnmoxOExportABCBrasil240"},
      {269, 269, "TmoxOExportHSBC269"},        {341, 10341, "TmoxOExportItauPlanilha"},
      {341, 20341, "TmoxOExportItauDescEvento"}, {341, 30341, "TmoxOExportItauPix"},
      {341, 40341, "TmoxOExportItauSemISPB"},  {341, 341, "TmoxOExportItau"},
      {347, 347, "TmoxOExportSudameris"},      {353, 10353, "TmoxOExportSantander400"},
      {353, 353, "TmoxOExportSantander"},      {356, 10356, "TmoxOExportReal240"},
      {356, 356, "TmoxOExportReal"},           {376, 376, "TmoxOExportJPMorgan240"},
      {389, 389, "TmoxOExportMercantil240_U"}, {399, 399, "TmoxOExportHSBC"},
      {409, 409, "TmoxOExportUnibanco"},       {422, 10422, "TmoxOExportSafra240v046"},
      {422, 422, "TmoxOExportSafra240"},       {745, 745, "TmoxOExportCitiBank600"},
      {748, 10748, "TmoxOExportSicredi240"},   {748, 20748, "TmoxOExportSicredi240SemLinha"},
      {748, 748, "TmoxOExportSicrediErechim"}, {752, 752, "TmoxOExportBNPParibas240"},
      {755, 755, "TmoxOExportAmericaMerrillLynch240"}, {756, 20756, "TnMoxoExportSicoob240"},
      {756, 40756, "TmoxOExportSicoob100"},    {756, 756, "TMoxoExportBancoob200"},
      {999, 10999, "TmoxOExportCecred"},       {999, 20999, "TmoxOExportViacred"},
      {999, 1020999, "TmoxOExportViacred2"},   {999, 999, "TmoxOExportCoopCred"},
  };
  // The checks in the loop are EXPECT and not ASSERT, so one wrong row does not hide the others: a
  // single run reports the whole list of differences.
  for (const Caso& c : kCasos) {
    // The pair is added to the failure message because the class name alone would not tell which
    // row failed when several rows share it.
    EXPECT_EQ(NomeClasseExportadorSalario(c.codigo, c.banco), c.classe) << c.codigo << "/" << c.banco;
    // Every class of the table is built: none raises "não disponível ainda".
    EXPECT_NO_THROW(CriarExportadorSalario(c.codigo, c.banco)) << c.classe;
  }
}

}  // namespace teste_exportsal

// Expand this once for each derived fixture, with an unqualified name, since TEST_F joins it into
// the name of the test class. The bodies reach NovaTela, Preencher, Erro and the other helpers by
// inheritance; the table check is a free function, hence its namespace prefix. Inside the macro
// each line but the last ends in a backslash, and comments must use the block form: a line comment
// would swallow everything joined after it. GerarVlr is emptied before "1;2" is set because
// Preencher has already put "1" there.
#define CASOS_EXPORT_SAL(Fixture)                                                                              \
  TEST_F(Fixture, EveryBankCodeAndLayoutHasItsExporter) { teste_exportsal::ConferirTabelaDeLeiautes(); }      \
                                                                                                               \
  TEST_F(Fixture, TheLayoutNumberGivesTheBankCodeOnThePanel) {                                                 \
    auto t = NovaTela();                                                                                       \
    ASSERT_NE(t->tela, nullptr);                                                                               \
    for (auto [banco, codigo] : {std::pair{"133240", "133"}, {"1020999", "999"}, {"60237", "237"},              \
                                 {"10001", "1"}, {"341", "341"}}) {                                            \
      t->Set("Banco", banco);                                                                                  \
      EXPECT_EQ(t->Get("CodigoBanco"), codigo) << banco;                                                       \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, LeavingAnItemShowsTheAccountsNextSequenceNumbersAndHolder) {                                 \
    pl::ExecutarSQLDireto("UPDATE ESTABAGENCIA SET NUMEROSEQARQ = 41, NUMEROSEQHOLERIT = 7 "                   \
                          "WHERE CODIGOEMPRESA = 1 AND CODIGOBANCO = 1");                                      \
    auto t = NovaTela();                                                                                       \
    t->Set("CodigoEmpresa", "1");                                                                              \
    t->Set("CodigoEstab", "1");                                                                                \
    t->Set("Banco", "1");                                                                                      \
    t->Set("AgenciaEmpresa", "1234");                                                                          \
    t->Set("NumeroConta1", "567-89"); /* the hyphen goes */                                                   \
    EXPECT_EQ(t->Get("NumeroConta1"), "56789");                                                                \
    t->tela->npqDovodOroza->SairDoItem("NumeroConta1");                                                        \
    EXPECT_EQ(t->Get("NumeroSeqArq"), "42");                                                                   \
    EXPECT_EQ(t->Get("NumeroSeqHolerit"), ""); /* only with the payslip file */                               \
    EXPECT_EQ(t->Get("pRazaoEstab"), "COMERCIO DEMONSTRACAO LTDA");                                           \
    t->Set("pExportHolerit", "1");                                                                             \
    t->tela->npqDovodOroza->SairDoItem("pExportHolerit");                                                      \
    EXPECT_EQ(t->Get("NumeroSeqHolerit"), "8");                                                                \
    /* the account's look-up follows the bank and agency; the agreement's, the company */                    \
    for (auto [alias, antes, depois] :                                                                         \
         {std::tuple{"NumeroConta1", "", " CodigoBanco = 1 and NumeroAgencia = 1234"},                         \
          {"NumeroConta1", "CodigoBanco = 1", "CodigoBanco = 1 and NumeroAgencia = 1234"},                     \
          {"pCodigoSindDissidio", "", "CODIGOEMPRESA = 1"}}) {                                                 \
      pl::TnFraControle& c = t->tela->EdFindFieldControl(alias);                                               \
      std::string filtro = antes;                                                                              \
      ASSERT_TRUE(c.OnFiltroLookup) << alias;                                                                  \
      c.OnFiltroLookup(c, filtro);                                                                             \
      EXPECT_EQ(filtro, depois) << alias;                                                                      \
    }                                                                                                          \
    /* an item holding 0 is emptied by every change */                                                        \
    t->Set("Funcs", "0");                                                                                      \
    EXPECT_EQ(t->Get("Funcs"), "");                                                                            \
    /* layouts 20033 and 10033 leave out third parties */                                                     \
    for (const char* banco : {"20033", "10033"}) {                                                             \
      t->Set("Banco", "1");                                                                                    \
      t->Set("GerarVlr", "1;4");                                                                               \
      t->Set("Tercs", "5");                                                                                    \
      t->Set("Banco", banco);                                                                                  \
      EXPECT_EQ(t->Get("GerarVlr"), "1") << banco;                                                             \
      EXPECT_EQ(t->Get("Tercs"), "") << banco;                                                                 \
      EXPECT_FALSE(t->tela->EdEnabledField("Tercs")) << banco;                                                 \
      EXPECT_EQ(t->Get("PensaoJud"), "0") << banco;                                                            \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ThePanelsChecksRefuseWithTheirMessages) {                                                    \
    struct Caso {                                                                                              \
      const char* nome;                                                                                        \
      std::vector<std::pair<const char*, const char*>> valores;                                                \
      const char* mensagem;                                                                                    \
    };                                                                                                         \
    const std::vector<Caso> casos = {                                                                          \
        {"datas invertidas", {{"DataFinal", "01/07/2025"}}, "Data final não pode ser menor que data inicial"},  \
        {"sem data inicial", {{"DataInicial", ""}, {"DataPgto", ""}},                                          \
         "Informe a Data inicial: ela abre o intervalo dos pagamentos exportados (até a data final)."},        \
        {"pagamento antes da geração", {{"DataPgto", "01/07/2025"}},                                           \
         "Data de Pagamento não pode ser menor que a data de geração"},                                        \
        {"sem data de pagamento, início antes da geração", {{"DataPgto", ""}, {"DataInicial", "01/07/2025"}},   \
         "Data inicial não pode ser menor que a data de geração (01/07/2025, geração em 03/07/2025): sem "    \
         "Data de Pagamento, cada favorecido é pago na data de pagamento do seu período, a partir da data "    \
         "inicial; informe a Data de Pagamento ou uma data inicial a partir da geração."},                   \
        {"conta com letra", {{"NumeroConta1", "5678X"}},                                                        \
         "Número da Conta inválido (\"5678X\"): informe só os algarismos da conta, sem letras, pontos nem "  \
         "traço."},                                                                                           \
        {"sequência zero", {{"NumeroSeqArq", "0"}}, "Número seqüencial do arquivo deve ser maior que zero!"},   \
        {"sem pasta", {{"PastaArq", ""}}, "Favor Informar a Pasta de Geração do Arquivo!"},                     \
        {"Cecred com salários e férias", {{"Banco", "85"}, {"GerarVlr", ""}, {"GerarVlr", "1;2"}},                               \
         "O arquivo Cecred - 240 não permite a geração de Salários, Férias e Rescisão no mesmo arquivo.\r"     \
         "Altere o parâmetro: GERAR e execute individualmente em arquivos separados."},                        \
        {"Banese só férias", {{"Banco", "47"}, {"GerarVlr", "2"}},                                             \
         "Layout Banese não permite combinação Terceiros com outros pagamentos - Favor gerar separadamente"},   \
        {"Citibank poupança", {{"Banco", "745"}, {"pTipoContaExp", "1;2"}},                                    \
         "Somente é Permitido os Tipo de Conta, Conta Corrente e DOC"},                                        \
    };                                                                                                         \
    for (const Caso& c : casos) {                                                                              \
      SCOPED_TRACE(c.nome);                                                                                    \
      auto t = NovaTela();                                                                                     \
      Preencher(*t);                                                                                           \
      for (const auto& [a, v] : c.valores) t->Set(a, v);                                                       \
      EXPECT_EQ(Erro(*t), c.mensagem);                                                                         \
      EXPECT_EQ(Seq("NUMEROSEQARQ"), "1"); /* nothing stored */                                               \
    }                                                                                                          \
    /* The refused Cecred combination is unmarked; Banese accepts third */                                    \
    /* parties alone (the run goes on to the layout). */                                                      \
    auto t = NovaTela();                                                                                       \
    Preencher(*t, "85");                                                                                       \
    t->Set("GerarVlr", "");                                                                                    \
    t->Set("GerarVlr", "1;2");                                                                                 \
    Erro(*t);                                                                                                  \
    EXPECT_EQ(t->Get("GerarVlr"), "");                                                                         \
    auto b = NovaTela();                                                                                       \
    Preencher(*b, "47");                                                                                       \
    b->Set("GerarVlr", "4");                                                                                   \
    EXPECT_EQ(Erro(*b).find("Layout Banese"), std::string::npos);                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ARunWithoutPayeesKeepsTheNumberAndSaysSo) {                                                  \
    auto t = NovaTela();                                                                                       \
    Preencher(*t);                                                                                             \
    t->Set("NumeroSeqArq", "5");                                                                               \
    t->Set("pImprimirRel", "1");                                                                               \
    pl::ArquivosGravados();                                                                                    \
    /* nothing to pay is no file sent: the run fails, saying why */                                           \
    EXPECT_EQ(Erro(*t), SemRemessa());                                                                         \
    t->tela->ConcluirExecucao();                                                                               \
    EXPECT_TRUE(pl::ArquivosGravados().empty()); /* no bank letter */                                          \
    const auto linhas = Arvore(*t->tela);                                                                      \
    EXPECT_TRUE(Tem(linhas, "Arquivo sem remessa bancária.")) << ::testing::PrintToString(linhas);             \
    /* no remittance: no 240 file, and no number taken */                                                      \
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));                                                            \
    EXPECT_EQ(Seq("NUMEROSEQARQ"), "1");                                                                       \
    t->tela->npqDovodOroza->SairDoItem("NumeroConta1");                                                        \
    EXPECT_EQ(t->Get("NumeroSeqArq"), "2");                                                                    \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, TheFileSequenceOnlyMovesForward) {                                                           \
    pl::ExecutarSQLDireto("UPDATE ESTABAGENCIA SET NUMEROSEQARQ = 5 WHERE CODIGOEMPRESA = 1 AND CODIGOBANCO = 1"); \
    /* a used or lower number, unattended or not confirmed: refused, nothing stored */                         \
    for (const char* seq : {"3", "5"}) {                                                                       \
      SCOPED_TRACE(seq);                                                                                       \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      pl::TnRespostasDialogo::Instancia().Adicionar("Trata-se do reenvio", "Não");                             \
      auto t = NovaTela();                                                                                     \
      Preencher(*t);                                                                                           \
      t->Set("NumeroSeqArq", seq);                                                                             \
      EXPECT_EQ(Erro(*t), std::string("Número seqüencial do arquivo ") + seq +                                 \
                              " já usado nesta conta: informe um número maior que 5, ou confirme o reenvio do arquivo."); \
      EXPECT_EQ(Seq("NUMEROSEQARQ"), "5");                                                                     \
      EXPECT_TRUE(std::filesystem::is_empty(pasta_));                                                          \
    }                                                                                                          \
    /* the re-send of file 5, confirmed: it goes through and the stored number stays */                        \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                              \
    pl::TnRespostasDialogo::Instancia().Adicionar("Trata-se do reenvio do arquivo de número 5", "Sim");        \
    {                                                                                                          \
      auto t = NovaTela();                                                                                     \
      Preencher(*t);                                                                                           \
      t->Set("NumeroSeqArq", "5");                                                                             \
      EXPECT_EQ(Erro(*t), SemRemessa());                                                                       \
      EXPECT_TRUE(Tem(Arvore(*t->tela), "Reenvio do arquivo de número seqüencial 5"));                         \
      EXPECT_EQ(Seq("NUMEROSEQARQ"), "5");                                                                     \
    }                                                                                                          \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                              \
    /* without a number the run proposes the stored one plus 1 (the panel's check lets it through) */          \
    {                                                                                                          \
      auto t = NovaTela();                                                                                     \
      Preencher(*t);                                                                                           \
      t->Set("NumeroSeqArq", "");                                                                              \
      EXPECT_EQ(Erro(*t), SemRemessa());                                                                       \
      EXPECT_EQ(t->Get("NumeroSeqArq"), "6");                                                                  \
    }                                                                                                          \
    /* the reservation takes a number only above the stored one, so an */                                      \
    /* export that read the same stored number cannot take it again */                                         \
    pl::TParams p;                                                                                             \
    for (auto [nome, valor] : {std::pair{"pNumeroSeqArq", 5}, {"pCodigoEmpresa", 1}, {"pCodigoEstab", 1},      \
                               {"pCodigoBanco", 1}, {"pNumeroAgencia", 1234}})                                 \
      p.Add(nome, pl::ftInteger).SetAsInteger(valor);                                                          \
    p.Add("pNumeroConta", pl::ftString).SetAsString("56789");                                                  \
    EXPECT_EQ(pl::ExecutarSQLDireto("EstabAgenciaUpd2", p), 0);                                                \
    p.ParamByName("pNumeroSeqArq").SetAsInteger(6);                                                            \
    EXPECT_EQ(pl::ExecutarSQLDireto("EstabAgenciaUpd2", p), 1);                                                \
    EXPECT_EQ(pl::ExecutarSQLDireto("EstabAgenciaUpd2", p), 0);                                                \
    EXPECT_EQ(Seq("NUMEROSEQARQ"), "6");                                                                       \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ABankWithoutLayoutIsReportedAndNothingIsWritten) {                                           \
    /* test mode: no panel checks, the run's own */                                                           \
    pl::SetModoTeste(true);                                                                                    \
    struct Caso {                                                                                              \
      const char* banco;                                                                                       \
      const char* codigo;                                                                                      \
      const char* mensagem;                                                                                    \
    } casos[] = {                                                                                              \
        {"133", "", "Banco 133 não disponível para Exportação de Salários!"},                                  \
        {"500", "", "Banco 500 não disponível para Exportação de Salários!"},                                  \
        {"0", "341", "Banco 341 não disponível para Exportação de Salários!"}, /* layout 0 without PIX */       \
    };                                                                                                         \
    for (const Caso& c : casos) {                                                                              \
      SCOPED_TRACE(c.banco);                                                                                   \
      auto t = NovaTela();                                                                                     \
      Preencher(*t);                                                                                           \
      if (*c.codigo) t->Set("CodigoBanco", c.codigo);                                                          \
      t->Set("Banco", c.banco);                                                                                \
      t->Set("NumeroSeqArq", "9");                                                                             \
      EXPECT_EQ(Erro(*t), c.mensagem);                                                                         \
      EXPECT_EQ(Seq("NUMEROSEQARQ"), "1");                                                                     \
      EXPECT_TRUE(std::filesystem::is_empty(pasta_));                                                                       \
    }                                                                                                          \
    /* Itaú with its payslip file and salaries needs the period (with a */                                   \
    /* dissídio the panel does not ask for it) */                                           \
    pl::ExecutarSQLDireto("INSERT INTO ESTABAGENCIA (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, " \
                          "NUMEROCONTA, NUMEROSEQARQ) VALUES (1, 1, 341, 1234, '56789', 3)");                 \
    auto t = NovaTela();                                                                                       \
    Preencher(*t, "341");                                                                                      \
    t->Set("pExportHolerit", "1");                                                                             \
    for (auto [a, v] : {std::pair{"pFormaLancamento", "2"}, {"NumeroSeqHolerit", "1"}, {"SalarioProfessor", "0"}, \
                        {"pDetPlanoSaude", "1"}, {"pCodigoSindDissidio", "1"}})                                                              \
      t->Set(a, v);                                                                                            \
    t->Set("CodigoPerCalc", "");                                                                               \
    EXPECT_EQ(Erro(*t), "Para Gerar com Holerit e para Salários, é necessário informar o Período de Cálculo!"); \
    EXPECT_EQ(Seq("NUMEROSEQARQ", 341), "3");                                                                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, InTheAutomatedCalculationRefusalsAreRecordedAndTheStepFails) {                               \
    auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY 1");                          \
    pl::SetEhCalcAutoFolha(true);                                                                              \
    auto& controle = pl::ControleCalcAutoEtapaEmp();                                                           \
    controle.CodigoConfig = 1;                                                                                 \
    controle.IniciarControleEtapas(*empresas, ";15");                                                          \
    struct Caso {                                                                                              \
      const char* banco;                                                                                       \
      const char* pasta;                                                                                       \
      const char* mensagem;                                                                                    \
    } casos[] = {                                                                                              \
        {"1", "", "Favor Informar a Pasta de Geração do Arquivo!"},                                            \
        {"133", "x", "Banco 133 não disponível para Exportação de Salários!"},                                 \
    };                                                                                                         \
    for (const Caso& c : casos) {                                                                              \
      SCOPED_TRACE(c.banco);                                                                                   \
      auto t = NovaTela();                                                                                     \
      Preencher(*t, c.banco);                                                                                  \
      t->Set("PastaArq", *c.pasta ? pasta_.string() : "");                                                     \
      EXPECT_EQ(Erro(*t), ""); /* recorded, not raised */                                                     \
      EXPECT_TRUE(Tem(Arvore(*t->tela), std::string("0 ") + c.mensagem));                                     \
      EXPECT_EQ(Status(1), std::string("3|") + c.mensagem);                                                    \
      EXPECT_EQ(Seq("NUMEROSEQARQ"), "1");                                                                     \
    }                                                                                                          \
    /* a run that goes through ends step 15 of its company as concluded */                                    \
    auto t = NovaTela();                                                                                       \
    Preencher(*t);                                                                                             \
    EXPECT_EQ(Erro(*t), "");                                                                                   \
    EXPECT_EQ(Status(1), "4|");                                                                                \
    EXPECT_TRUE(Tem(Arvore(*t->tela), "Geração de Exportação de Salários"));                                  \
  } \
                                                                                                               \
  TEST_F(Fixture, TheDissidioChecksFollowHowTheAgreementIsPaid) {                                              \
    /* agreement 5 paid with the monthly payroll (integration 5), 6 apart (3) */                              \
    for (auto [per, dissidio, integracao] : {std::tuple{90, 5, 5}, std::tuple{91, 6, 3}})                      \
      pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, " \
                            "CODIGOSINDDISSIDIOEMP, TIPOINTEGRACAO) VALUES (1, :P, 7, DATE '2025-06-01', :D, :I)", \
                            pl::VarArrayOf({per, dissidio, integracao}));                                     \
    struct Caso {                                                                                              \
      const char* dissidio;                                                                                    \
      const char* periodo;                                                                                     \
      const char* resposta; /* to the payment-date question */                                                \
      std::string mensagem;                                                                                    \
    };                                                                                                         \
    const std::vector<Caso> casos = {                                                                          \
        {"5", "", "", "Selecione o Período de Cálculo Mensal com a mesma data de pagamento do Dissídio!\r"    \
                      "O Dissídio selecionado está programado para pagamento junto a Folha Mensal\r"          \
                      "e os valores deverão ser somados."},                                                    \
        {"5", "2", "Não", "A data de Pagamento do Dissídio não é a mesma do cálculo mensal selecionado."},      \
        {"5", "2", "Sim", SemRemessa()},                                                                       \
        {"6", "2", "", "O Período de Cálculo não deverá ser informado!\r"                                     \
                       "O Dissídio selecionado foi calculado para pagamento separado da Folha Mensal.\r"      \
                       "Serão gerados apenas os valores do dissídio. "},                                       \
        {"6", "", "", SemRemessa("")},                                                                         \
        {"99", "", "", "Não foi encontrado integração do cálculo para o dissídio informado!"},                 \
    };                                                                                                         \
    for (const Caso& c : casos) {                                                                              \
      SCOPED_TRACE(std::string(c.dissidio) + "/" + c.periodo + "/" + c.resposta);                              \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      if (*c.resposta) pl::TnRespostasDialogo::Instancia().Adicionar("A data de Pagamento do Dissídio*", c.resposta); \
      auto t = NovaTela();                                                                                     \
      Preencher(*t);                                                                                           \
      t->Set("pCodigoSindDissidio", c.dissidio);                                                               \
      t->Set("CodigoPerCalc", c.periodo);                                                                      \
      EXPECT_EQ(Erro(*t), c.mensagem);                                                                         \
    }                                                                                                          \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                              \
    /* leaving the agreement shows its grouping supplementary period */                                       \
    auto t = NovaTela();                                                                                       \
    t->Set("CodigoEmpresa", "1");                                                                              \
    t->Set("pCodigoSindDissidio", "6");                                                                        \
    t->tela->npqDovodOroza->SairDoItem("pCodigoSindDissidio");                                                 \
    EXPECT_EQ(t->Get("pCodigoPerCalcAgrupador"), "91");                                                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AsAWizardPageTheScreenTakesTheAgreementOfTheWizard) {                                        \
    for (auto [valor, esperado] : {std::pair{"12", "12"}, {"0", "3"}, {"doze", "3"}}) {                        \
      auto t = NovaTela();                                                                                     \
      auto* pagina = dynamic_cast<pl::IWizardItem*>(t->dm);                                                    \
      ASSERT_NE(pagina, nullptr);                                                                              \
      t->Set("pCodigoSindDissidio", "3");                                                                      \
      pl::TnWizardControl wizard;                                                                              \
      wizard.SetValor("CODIGOSINDDISSIDIOEMP", pl::Variant(std::string(valor)));                               \
      pagina->SetControl(&wizard);                                                                             \
      pagina->Show();                                                                                          \
      EXPECT_EQ(t->Get("pCodigoSindDissidio"), esperado) << valor;                                             \
      pagina->Hide();                                                                                          \
    }                                                                                                          \
  }
