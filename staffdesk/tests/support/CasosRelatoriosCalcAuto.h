/*
 * Prints the reports of an automated calculation against a demo database and checks the outcome in
 * three places: the message tree, the folders under pasta_ and the rows of CALCAUTOARQFENDO. The
 * fixture gives a plain layout to report names without one; its helpers prepare data, run the
 * report screen of a step or open the upload page. The cases sit in a macro that takes a fixture
 * name, so the same bodies can serve several fixtures. Mode flags, layouts, the default dialog
 * reply and the controllers are process-wide, so a test's data and flags must be in place before
 * it opens a screen.
 */
#pragma once
// The reports of automated runs on the demo data set, unchanged on Firebird
// and on PostgreSQL: the configuration queries and their field maps, the
// report screen of a step (files, notices, statuses, registered files), the
// upload page and a run of June 2025 that prints payslips and listings.
#include <sys/stat.h>

#include "platform/brand/CalcAutoFendo.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Grade.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/tests/LerCodigoBarras.h"
#include "platform/screens/tests/LerPdf.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/automated-calculation/EmpacotamentoNuvem.h"
#include "staffdesk/automated-calculation/nMoxConstSqlRRCalcAuto.h"
#include "staffdesk/tests/support/CasosCalculoAutomatizado.h"
#include "staffdesk/tests/support/EnvioPortalGravado.h"

namespace teste_relatorios_calcauto {

namespace fs = std::filesystem;

// Builds on the calculation fixture: names used here without a declaration, such as banco_,
// pasta_, arvore_, ComTela, Linhas and Status, come with that base. The helpers assume
// configuration 1 and companies 1 and 2 of the demo data. Most of them are static and work
// straight on the open database or on process-wide controllers, so what they change stays visible
// to the later calls of the same test.
class CasosRelatoriosCalcAuto : public teste_calcauto::CasosCalculoAutomatizado {
 protected:
  // Brings up the base, puts the mode flags in a known state and then walks through the report
  // names of the database, registering a layout for each name that lacks one. The order matters:
  // the names can be read only after the base has opened the database, and the layouts must exist
  // before a test prints a listing, because a listing without a layout writes no file and counts
  // as an error of the company.
  void SetUp() override {
    // Goes first because the query for the report names needs the open connection, and because
    // banco_ shows afterwards whether the base really got a database.
    teste_calcauto::CasosCalculoAutomatizado::SetUp();
    // A skip or a fatal failure inside the base SetUp ends only that function and control comes
    // back here, so this method has to look at banco_ itself. Leaving now also keeps registrados_
    // empty, which gives TearDown no layout to remove.
    if (!banco_) return;
    // Relatorio turns this flag on and does not turn it off, so an earlier test in the same
    // process could hand it on. With the flag cleared here, a payroll that CalcularJunho runs
    // ahead of the first Relatorio is calculated with the flag off.
    pl::SetEhCalcAutoFolha(false);
    // Cloud mode changes the upload page: the ARQUIVO column is hidden and the send button takes
    // rows that nobody ticked. Tests start without it, and the ones about the cloud switch it on
    // themselves.
    pl::SetEhCloud(false);
    // In web mode the GPS guide with a bar code is not printed and the step gives a single notice
    // instead. With the flag off the guide tests reach the emission screen.
    pl::SetEhWeb(false);
    // The listings of the steps are templates of the suite: here each gets a
    // one-page layout of its own, printing its title and parameters.
    auto nomes = pl::ExecutarSQL("SELECT DISTINCT NOMERELATORIO FROM CALCAUTORELATORIO");
    // Seeds the list with the one name that does not come from the table: the report Pdf prints to
    // get a real file. Passing it through the same loop means it is registered, noted and removed
    // by the same rules as the others.
    std::vector<std::string> todos = {"teste"};
    // Trim removes blanks around the stored value, so the key registered below is the bare name,
    // such as nmoxRRFolhaAnalitica. DISTINCT already merges equal rows; should two rows differ
    // only in blanks, the check for a registered name in the next loop stops the second one.
    for (nomes->First(); !nomes->Eof(); nomes->Next()) todos.push_back(pl::Trim(nomes->Fields(0)->AsString()));
    for (const std::string& n : todos) {
      // A name that already has a layout keeps it and is left out of registrados_. TearDown
      // therefore does not take away a layout this fixture did not add, which would leave later
      // tests with a report that cannot be printed.
      if (pl::RelatorioRegistrado(n)) continue;
      pl::RegistrarFormularioRelatorio(n, [](pl::TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d) {
        // Called once per document, which makes the result a PDF of one page whatever the number
        // of parameters. The texts below are placed on this page.
        doc.NovaPagina();
        // Vertical position shared by the title and the parameters. It starts at 40 for the title
        // and grows by 12 before each parameter is written, so the first parameter stands at 52,
        // the second at 64 and the third at 76.
        float y = 40;
        // A report that comes without a title is headed by its registered name, so the page still
        // shows which report produced it.
        doc.Texto(40, y, d.Titulo.empty() ? d.Nome : d.Titulo, {10, true});
        // The increment sits inside the argument, so y moves before the text is placed and the
        // first parameter does not land on the title. A report without parameters leaves the title
        // alone on the page.
        for (const auto& [p, v] : d.Parametros) doc.Texto(40, y += 12, p + ": " + v);
      });
      // Noted only after the registration and only on this path, so the list holds exactly the
      // layouts that this fixture put in place and has to take out again.
      registrados_.push_back(n);
    }
  }
  // Undoes SetUp from the end to the beginning: layouts, flags, then the base. The test framework
  // also calls it after a SetUp that skipped or stopped early, so each step must cope with nothing
  // having been set up; with an empty registrados_ the loop simply does not run.
  void TearDown() override {
    // The registry outlives the fixture object. A layout left behind would look to the next SetUp
    // like one the report already had, and would stay for the rest of the process. The test about
    // a listing without a layout removes nmoxRRFolhaAnalitica itself, so a name in this list may
    // already be gone from the registry when its turn comes.
    for (const std::string& n : registrados_) pl::RemoverFormularioRelatorio(n);
    registrados_.clear();
    // Needed even though some tests reset the flag: the wizard and cloud package test switches
    // cloud mode on and leaves it on, and an exception or a failed ASSERT in another test would
    // skip its own reset.
    pl::SetEhCloud(false);
    // The bar code guide test switches web mode on for its first report run. If that run threw,
    // the line that switches it off would not be reached, so the flag is put back here.
    pl::SetEhWeb(false);
    // Last, the opposite of SetUp, so the steps above still run with everything the base prepared.
    teste_calcauto::CasosCalculoAutomatizado::TearDown();
  }
  // Names of the layouts this test's SetUp registered, in the order of registration. Names that
  // already had a layout are not in it, and it stays empty when there is no database. Each test
  // has its own fixture object and therefore its own list, while the registry it refers to is
  // common to all of them.
  std::vector<std::string> registrados_;

  // Starts the step control for companies 1 and 2 with these statuses of
  // the prerequisite step, then runs the report screen for the step.
  void Relatorio(int etapa, const std::string& compet = "01/06/2025",
                 std::vector<std::pair<int, pl::TnStatusEtapaCalcAuto>> status = {{1, pl::tsecaConcluido},
                                                                                   {2, pl::tsecaConcluido}},
                 const std::string& config = "1") {
    // A reference to the one step control of the process, not a copy. The steps started here are
    // still there when Relatorio returns: a test can go on to set the final status of step 12
    // through the same function and find that company 1, which failed, keeps its 3 while company 2
    // moves to 4.
    pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
    // Fixed at 1 and independent of the parameter config, which goes to the screen alone. A test
    // can thus ask the screen for configuration 99 while the step control works on one that
    // exists.
    c.CodigoConfig = 1;
    // Both companies enter the control whatever the status list holds. A company missing from that
    // list gets no status from this method: the payslip test passes company 1 alone and then
    // expects as many registered files as company 1 has calculated contracts, with nothing for
    // company 2.
    auto empresas = pl::CriarListaEmpresa("1;2");
    // Worked out once because two places must agree on it: the list of steps that is started and
    // the step that receives the statuses. If they differed, the statuses would go to a step that
    // was not started.
    const int pre = staffdesk_pre(etapa);
    // Builds the step list with a separator before each code: step 12 gives ";3;12" and step 11
    // gives ";4;11". A step that is its own prerequisite is named twice, as in ";3;3" for step 3.
    // This has to precede the status loop, which updates the steps started here.
    c.IniciarControleEtapas(*empresas, ";" + std::to_string(pre) + ";" + std::to_string(etapa));
    // Switched on before the statuses are written and the screen is opened, so both see it.
    // Nothing in this method switches it off again; what a test does after Relatorio finds the
    // flag as the screen left it, and the next SetUp clears it.
    pl::SetEhCalcAutoFolha(true);
    // The statuses go to the prerequisite step, not to the step being printed, unless the two are
    // the same. With Relatorio(12) both companies are marked in step 3 and step 12 has no status
    // yet: a company that prints well still reads "-" there, and one whose file cannot be written
    // reads "3|Erro ao salvar arquivo" and so on. The empty text is why a completed company reads
    // as "4|".
    for (const auto& [empresa, s] : status) c.AtualizarStatusEtapaConfig(empresa, static_cast<pl::TnEtapaCalcAuto>(pre), s, "");
    // Loads configuration 1 into the shared helper object even when the screen is asked for
    // another code. In the test with 99 it is therefore the screen's own search that finds nothing
    // and reports both the initial settings and the step's reports as missing.
    pl::ControleCalcAutoUteis().CarregarConfig(1);
    // Starts an empty tree, because several tests call Relatorio twice and count messages after
    // each call. Without this the second count would include the first: two companies failing on
    // the first run would still show their two errors after a second run that has none.
    arvore_ = pl::TnListaMensagem();
    // The screen is made from its class name and handed over as a raw pointer. Leaving the scope
    // does not release it; the guard below does that with DestruirDMDefinitivo.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPGeraRRCalcAutomatizado");
    // The cast gives null both for a component of another type and for a null dm, so the single
    // check on the next line covers a screen that could not be created as well as one of the wrong
    // class.
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // A fatal assertion returns from the function it stands in, which is why Relatorio has to
    // return void. It ends this method only: the calling test carries on with its next line,
    // against an empty tree.
    ASSERT_NE(tela, nullptr);
    // Releases the screen however the method is left, at its end or through an exception thrown by
    // one of the calls below. It is declared after dm, and locals are destroyed in reverse order,
    // so dm is still valid when the destructor uses it.
    struct TFim {
      // Refers to the local pointer itself rather than holding a copy, so DestruirDMDefinitivo
      // receives the same variable that CriarDMNovo filled.
      pl::TnComponent*& dm;
      // The destructor reads dm when the scope ends, not when fim is built. The tree is not
      // touched by it: arvore_ is not local to this method, so the tests can read the messages
      // after the screen is gone.
      ~TFim() { pl::DestruirDMDefinitivo(dm); }
    } fim{dm};
    // The form is created before the parameters are filled and before the run. PaginaEnvio and the
    // emission test keep the same order.
    tela->CriarForm();
    // Together with the next line this directs the messages of the run into arvore_. Both calls
    // have to come before Executar, since the tests judge the run mostly by the texts they find
    // there.
    tela->SetMsgTreeExibir(true);
    // Passes the address, so the screen writes straight into the fixture's tree and no copying
    // back is needed. The tree must outlive the screen, and it does, because the guard destroys
    // the screen before this method returns.
    tela->SetMsgTreeLista(&arvore_);
    // The only place where config is used. Values other than "1" reach the screen but neither the
    // step control nor the loaded configuration, which is how the missing configuration case is
    // produced.
    tela->SetControlValues("pCodigoConfig", config);
    // The step to print, not its prerequisite: for payslips the screen gets 12 although the
    // statuses above were written to step 3.
    tela->SetControlValues("pEtapa", std::to_string(etapa));
    // The first day of the month as dd/mm/yyyy. The month also names the output folder, so a run
    // for "01/07/2018" has to be looked up with Pasta(1, "2018-07"); the default here and the
    // default month of Pasta belong together.
    tela->SetControlValues("pCompet", compet);
    tela->SetControlValues("pCodigoTipoCalc", "1");
    // A company that fails does not surface as an exception here: the cases with a failing company
    // go on to read its error in the tree and, for steps with a status of their own, a status that
    // begins with 3. The second company is still processed after the first one fails.
    tela->Executar();
  }
  // A GPS debit of company 1 for June 2022, open, collected (form 2) and due
  // on 20 July 2022; `ajuste` changes one of its columns afterwards.
  static void DebitoGPS(int chave, int estab, int tipoGPS, int codigo, double valor, double terceiros,
                        const std::string& ajuste = "") {
    // Room for the two amounts and the comma between them. Demo values take far less, about
    // fifteen characters for "1000.00, 200.00", and snprintf is given the size, so it cannot write
    // past the end.
    char valores[64];
    // Two decimals each, in the order of the columns VALORDEBITO and VALORTERCEIRO. The second
    // amount is part of the first, not an addition to it: debits of 1000.00 with 200.00 and 580.23
    // with 145.67 make a guide of 1,580.23, split into 345.67 for other entities and 1,234.56 for
    // the rest.
    std::snprintf(valores, sizeof valores, "%.2f, %.2f", valor, terceiros);
    // Adds 900000 to the key so that the tests can count from 1: debit 1 is stored as 900001 and
    // debit 6 as 900006. Company, competence, due date, way of collection and situation are fixed,
    // so a row with no adjustment is one the guide must include; debits that share establishment,
    // code and competence are added up in one guide.
    pl::ExecutarSQLDireto("INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, "
                          "FORMADEBITO, CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO, VALORTERCEIRO, DATAVENCIMENTO, "
                          "SITUACAODEBITO) VALUES (" + std::to_string(chave + 900000) + ", 1, " + std::to_string(estab) +
                          ", DATE '2022-06-01', " + std::to_string(tipoGPS) + ", 2, " + std::to_string(codigo) +
                          ", 0, " + valores + ", DATE '2022-07-20', 1)");
    // The text is put into the statement as it stands, so it has to be a complete assignment such
    // as "SITUACAODEBITO = 3". Changing one column of an otherwise valid debit shows that this
    // column alone keeps it out of the guide. The update also reaches columns the insert does not
    // list, such as CODIGOOUTEMP. It uses the shifted key too, otherwise it would match no row.
    if (!ajuste.empty())
      pl::ExecutarSQLDireto("UPDATE DEBITOGPS SET " + ajuste + " WHERE CHAVEDEBITOGPS = " + std::to_string(chave + 900000));
  }
  // Gives the step whose status decides whether a company gets its reports: 11 looks at 4, 12 at 3
  // and 13 at 7, while any other step looks at itself. The difference shows on failure. Step 12
  // has a status of its own and records a file that cannot be written as the company's 3; step 3
  // shares its status with the calculation, so the same failure leaves "4|" in place and appears
  // only in the tree.
  static int staffdesk_pre(int etapa) { return etapa == 11 ? 4 : etapa == 12 ? 3 : etapa == 13 ? 7 : etapa; }

  // The company's folder of the run.
  fs::path Pasta(int empresa, const std::string& mes = "2025-06") const {
    // Holds a company code of up to seven digits and the terminator. Padding brings shorter codes
    // to four digits, so the demo companies use five of the eight characters.
    char b[8];
    // Pads with zeros to four digits: company 1 becomes "0001" and company 2 becomes "0002". The
    // padding is part of the folder name, so a plain "1" would point to a folder that the run does
    // not create.
    std::snprintf(b, sizeof b, "%04d", empresa);
    // The fixed "1" is the configuration code, which comes before month and company: company 2 in
    // June 2025 has its files in pasta_/1/2025-06/0002. Results of another configuration are
    // outside this method, and the case with 99 checks pasta_/99 directly. Nothing is created
    // here; some tests rely on the folder being absent to show that nothing was printed.
    return pasta_ / "1" / mes / b;
  }
  // "company|step|report|contract|status|guide|e-mail|sends|file name" of the register.
  static std::vector<std::string> Registrados() {
    // Reads the whole register, without a filter by configuration or month, so a stray row from
    // any run makes a comparison fail. The fixed ordering lets the tests address rows by position:
    // company first, then step, so the guide of step 11 comes before the payslip of step 12, and
    // contracts of one report follow in ascending number.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, ETAPA, NOMERELATORIO, CODIGOFUNCCONTR, STATUS, TIPOGUIA, EMAILFUNC, ENVIAR, ARQUIVO, "
        "CODIGOESTAB FROM CALCAUTOARQFENDO ORDER BY CODIGOEMPRESA, ETAPA, NOMERELATORIO, CODIGOFUNCCONTR, CODIGOESTAB");
    // One text per registered file. An empty list means nothing was registered, which is what the
    // cases with errors or missing settings expect.
    std::vector<std::string> r;
    // Turns a null into an empty text, so every column keeps its place between the separators. A
    // company listing without an e-mail reads "...|6||1|...", where the empty part is EMAILFUNC,
    // and a test can compare the row as one string.
    auto t = [](const pl::TField* f) { return f->IsNull() ? std::string() : f->AsString(); };
    // Each row has ten parts: after the file name comes CODIGOESTAB as the last one. Only the name
    // of the file is kept from ARQUIVO, since its folder depends on pasta_. A full row is
    // "1|3|nmoxRRFolhaAnalitica|0|Não Sincronizado|6||1|Folha de Pagamento Analítica.pdf|1".
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(t(ds->Fields(0)) + "|" + t(ds->Fields(1)) + "|" + t(ds->Fields(2)) + "|" + t(ds->Fields(3)) + "|" +
                  t(ds->Fields(4)) + "|" + t(ds->Fields(5)) + "|" + t(ds->Fields(6)) + "|" + t(ds->Fields(7)) + "|" +
                  fs::path(t(ds->Fields(8))).filename().string() + "|" + t(ds->Fields(9)));
    // The status in these rows is the stored one. It can differ from what the upload page shows: a
    // file deleted from disk appears there as "Movido ou excluído" while its row here still says
    // "Não Sincronizado".
    return r;
  }
  // The texts of the tree (titles and entries), in order.
  std::vector<std::string> Arvore() const { return Linhas(""); }

  // The upload page: filled, run (or shown in a wizard), its buttons pressed.
  void PaginaEnvio(const std::function<void(pl::TnDMDovodOroza&)>& uso) {
    // The callback works on the live page, so anything needed later must be copied out of it. An
    // exception raised inside, for instance by pressing the send button, passes on to the caller:
    // the test without a portal catches it around PaginaEnvio and compares its whole text.
    ComTela("TnMoxDPEnviarFendoArquivosCalculo", [&](pl::TnDMDovodOroza& t) {
      // Creating the form is enough to have the grid with its columns; a test inspects the visible
      // ones without running the page. The callbacks depend on it, since they reach the grid and
      // the buttons through GetForm.
      t.CriarForm();
      // The page is neither filled nor run here, because the tests differ in just that: one calls
      // Executar after setting the filters, another attaches a wizard control and calls Show, and
      // one only looks at the columns.
      uso(t);
    });
  }
  // Returns the data set behind the page's grid by reference, so moving its cursor or reading its
  // filter acts on the page itself. The tests rely on this: they step through the rows with it and
  // tick each one through the grid object. The form must exist first, which PaginaEnvio sees to.
  static pl::TnClientDataSet& Grade(pl::TnDMDovodOroza& t) { return *t.GetForm().Grade("nClientDataSet")->DataSet(); }
  // Gives the rows as the page shows them, in the form "1|GPS|Não Sincronizado|Não|Imprimir GPS":
  // company, guide, status, SARVELA and step. It follows the filter in force, so after filtering
  // by company 1 and guide 4 only one row is left of three.
  static std::vector<std::string> LinhasGrade(pl::TnDMDovodOroza& t) {
    // The page's own data set, not a copy, so the loop below moves the cursor the page works with.
    // Code that wants to edit a particular row among several has to go to that row after calling
    // this method.
    pl::TnClientDataSet& g = Grade(t);
    std::vector<std::string> r;
    // The status read here is the one the page worked out, which takes the disk into account: a
    // registered file that has been removed reads "Movido ou excluído". Comparing with Registrados
    // shows that this finding is not written to the register.
    for (g.First(); !g.Eof(); g.Next())
      r.push_back(g.FieldByName("CODIGOEMPRESA")->AsString() + "|" + g.FieldByName("NOMETIPOGUIA")->AsString() + "|" +
                  g.FieldByName("STATUS")->AsString() + "|" + g.FieldByName("SARVELA")->AsString() + "|" +
                  g.FieldByName("NOMEETAPA")->AsString());
    // An empty result is also meaningful: with the status filter on "Não Sincronizado", sent rows
    // drop out of the grid, and a test uses this to show that no payslip was left unsent.
    return r;
  }

  // The June payroll of a company through the payroll screen, as the clerk
  // runs it: the payslips of the report step have their payroll.
  static void CalcularJunho(int empresa) {
    // The selection is confirmed through the modules, as the host does.
    pl::LimparExternalVars();
    // The payroll screen may ask questions during the run and nobody is there to answer, so every
    // question without a prepared reply gets yes. The setting is common to the process and is
    // withdrawn right after the run.
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);
    // A request with no values, grid files or buttons: the selection alone describes the run, and
    // the result code and message come back in one object.
    pl::TnPedidoExecucao pedido;
    pedido.Tela = "TnmoxDPCalculo";
    // Period 2 is the June payroll of the demo data. The tests count the calculated contracts with
    // the same CODIGOPERCALCULO = 2 and expect one payslip for each of them, so changing the
    // period here would break those counts.
    pedido.Selecao = {{"CodigoEmpresa", std::to_string(empresa)}, {"CodigoPerCalculo", "2"}};
    // The result is kept and examined at the end, after the shared settings have been put back.
    const pl::TnResultadoExecucao r = pl::ExecutarTela(pedido);
    // Back to no default reply before anything is asserted. Left on yes, it would answer questions
    // in later tests too and hide a dialog that a test did not foresee.
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    // The variables were cleared at the start, and the steps that follow need an active company.
    // It is set to 1 even when the payroll was calculated for another one: after CalcularJunho(2)
    // the active company is 1, while company 2 has its payslips to print.
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, "1");
    // Makes the June period the active one again, the same code as in the selection above.
    pl::SetarValorExternalVar("gCodigoPerCalculo", "2");
    // Comes last because a fatal assertion returns at once; placed earlier, a failed payroll would
    // leave the yes reply in force and the variables unset. It ends only this helper, so the test
    // goes on and later checks may fail as well; the message printed here is the one that names
    // the cause.
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  }

  // Registers a file of company `empresa` as a run would.
  static void Registrar(int empresa, int etapa, int guia, const std::string& arquivo, const std::string& relatorio,
                        int contrato = 0) {
    // A reference to the shared controller, so files from several calls gather in the same place.
    // The tests then call Gravar for June 2025 and LiberarControleArquivosCalcAutoFendo, and only
    // after that open the page, which therefore has to find the files in the database.
    pl::TnMoxCalcAutoFendo& f = pl::ControleArquivosCalcAutoFendo();
    // Set on each call because the controller may be a new one after a release. The upload page is
    // filtered by pCodigoConfig "1", so files under another code would not be listed.
    f.CodigoConfig = 1;
    // Fields not set below keep their defaults. Status and SARVELA are among them, and the page
    // then shows such a file as "Não Sincronizado" and "Não".
    pl::TnArquivoFendo a;
    // The step is passed as a plain number so that the tests can compare it with the ETAPA column:
    // 12 appears on the page as "Imprimir Holerite" and 11 as "Imprimir GPS".
    a.Etapa = static_cast<pl::TnEtapaCalcAuto>(etapa);
    // Marks the file as one meant for the portal. It does not send anything: the file stays "Não
    // Sincronizado" until the page's send button is pressed and the sender accepts it.
    a.Enviar = true;
    // One of the two demo companies. The page can filter by it, and a recorded sending begins with
    // it, as in "1;12;nmoxRREnvelPgtoGrafico;0;" followed by the path.
    a.CodigoEmpresa = empresa;
    // The same establishment for every file, so rows registered here differ in the other columns
    // only.
    a.CodigoEstab = 1;
    // The kind shown and filtered on the page: 4 reads "Holerite" and 1 reads "GPS". It is a
    // separate value from the step, so callers have to pass a pair that fits, such as 12 with 4 or
    // 11 with 1.
    a.TipoGuia = guia;
    // The path is taken as given and need not exist yet. The cloud package test registers a path
    // inside a folder that appears only when the package is unpacked during sending, and another
    // test deletes the file after registering it.
    a.Arquivo = arquivo;
    a.NomeRelatorio = relatorio;
    // Zero stands for a file that belongs to no single contract, as with a listing of the whole
    // company. It is kept as 0 in the register and not as null, so it reads "|0|" in Registrados.
    a.CodigoFuncContr = contrato;
    // Has to be the month that the tests pass to Gravar and type into pCompet as "01/06/2025"; the
    // page filters by competence, and a file of another month would not appear.
    a.Competencia = pl::EncodeDate(2025, 6, 1);
    // Called once the record is complete, because the controller gets the file as it stands at
    // this point. A test that wants the row in the table still has to call Gravar.
    f.inserirArquivo(a);
  }
  // A PDF of one page at the path.
  static void Pdf(const fs::path& arquivo) {
    // Creates the missing levels down to the company's folder. A folder that already exists is no
    // error, so two files can be written to the same company one after the other.
    fs::create_directories(arquivo.parent_path());
    // Prints through the "teste" layout that SetUp registered, so this helper works only after a
    // complete SetUp. It produces a real PDF rather than an empty file, because an empty one
    // counts as "nothing to generate" when the report screen finds it.
    pl::ShowReport("teste", {"p", "1"}, 1)->PrintReportTo(arquivo.string());
  }
};

// Defines the whole set of cases for the fixture given, which must derive from
// CasosRelatoriosCalcAuto; a fixture for each database can use it once. The bodies name fs,
// teste_portal and the helpers as seen from the place of use, so the macro belongs where namespace
// teste_relatorios_calcauto is visible. Lines are joined before comments are removed, so a //
// comment would swallow the rest of the macro; every line but the last needs its backslash.
// Failures point to the line that uses the macro, hence the values streamed into many checks.
#define CASOS_RELATORIOS_CALC_AUTO(Fixture)                                                                    \
  /* The configuration queries as one table of cases. */                                                     \
  TEST_F(Fixture, ConfigurationQueriesAndTheirFieldMaps) {                                                     \
    using Q = staffdesk::TnMoxConstSqlRRCalcAuto;                                                              \
    auto abrir = [](const std::string& sql, int config) { return pl::ExecutarSQL(sql, pl::Variant(config)); }; \
    /* every query runs on this database */                                                                    \
    for (const std::string& sql : {Q::GetSelectConfigsIniciais(), Q::GetSelectRRCalculo(),                     \
                                   Q::GetSelectRRContabilizacao(), Q::GetSelectRRGPS(), Q::GetSelectGuiaGPS(),  \
                                   Q::GetSelectGuiaSindical(), Q::GetSelectRRHolerite(), Q::GetSelectRRIRRF(),  \
                                   Q::GetSelectRRProvisoes(), Q::GetSelectRRSEFIP(), Q::GetSelectRRSindical(),  \
                                   Q::GetSelectRRPIS()})                                                       \
      EXPECT_NO_THROW(abrir(sql, 1)) << sql;                                                                   \
    /* no GPS row: the initial row with an empty GPS report list */                                           \
    auto ini = abrir(Q::GetSelectConfigsIniciais(), 1);                                                        \
    ASSERT_EQ(ini->RecordCount(), 1);                                                                          \
    auto& m = ini->Map<staffdesk::TnMoxMapConfigsIniciais>();                                                  \
    EXPECT_EQ(&m, &ini->Map<staffdesk::TnMoxMapConfigsIniciais>());                                            \
    EXPECT_EQ(staffdesk::Texto(m.CfgCalcAutoGPSRR), "");                                                       \
    EXPECT_EQ(staffdesk::Texto(m.CodigoGrupoproc), "1");                                                       \
    EXPECT_EQ(abrir(Q::GetSelectConfigsIniciais(), 99)->RecordCount(), 0);                                     \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOGPS (CODIGOCONFIG, MODELOIMP, CFGCALCAUTOGPSRR) VALUES (1, 1, '2;5')"); \
    EXPECT_EQ(staffdesk::Texto(abrir(Q::GetSelectConfigsIniciais(), 1)->Map<staffdesk::TnMoxMapConfigsIniciais>().CfgCalcAutoGPSRR), "2;5"); \
    auto guia = abrir(Q::GetSelectGuiaGPS(), 1);                                                               \
    EXPECT_EQ(staffdesk::Texto(guia->Map<staffdesk::TnMoxMapGuiaGPS>().OrdemDebitoImpGPS), "2");               \
    EXPECT_EQ(staffdesk::Texto(guia->Map<staffdesk::TnMoxMapGuiaGPS>().ModeloImp), "1");                       \
    /* PIS options only with the federal-guides row (inner join) */                                           \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTORRGUIASFEDERAIS (CODIGOCONFIG, PENVIOAUTOFENDO) VALUES (1, '1')"); \
    EXPECT_EQ(abrir(Q::GetSelectRRPIS(), 1)->RecordCount(), 0);                                                \
    EXPECT_EQ(abrir(Q::GetSelectRRIRRF(), 1)->RecordCount(), 1);                                               \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOGUIASFEDERAIS (CODIGOCONFIG, CODIGOIMPOSTOPIS) VALUES (1, '8301')"); \
    auto pis = abrir(Q::GetSelectRRPIS(), 1);                                                                  \
    EXPECT_EQ(staffdesk::Texto(pis->Map<staffdesk::TnMoxMapRelatoriosPIS>().CodigoImpostoPIS), "8301");        \
    EXPECT_EQ(staffdesk::Texto(pis->Map<staffdesk::TnMoxMapRelatoriosPIS>().pEnvioAutoFENDO), "1");            \
    /* maps over a dataset without rows read empty texts */                                                    \
    auto vazio = abrir(Q::GetSelectRRHolerite(), 1);                                                           \
    auto& h = vazio->Map<staffdesk::TnMoxMapRelatoriosHolerite>();                                             \
    for (const pl::MapField* f : h.Members()) {                                                                \
      EXPECT_TRUE(f->Bound()) << f->Name();                                                                    \
      EXPECT_EQ(staffdesk::Texto(*f), "") << f->Name();                                                        \
    }                                                                                                          \
    for (auto* ds : {abrir(Q::GetSelectRRCalculo(), 1).release()}) {                                          \
      std::unique_ptr<pl::TnClientDataSet> d(ds);                                                              \
      for (const pl::MapField* f : d->Map<staffdesk::TnMoxMapRelatoriosCalculo>().Members())                   \
        EXPECT_TRUE(f->Bound()) << f->Name();                                                                  \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ListingsOfTheListedReportsForTheCompaniesThatFinishedTheStep) {                              \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOCALCULO SET CFGCALCAUTOCALCULORR = '1;;3;7' WHERE CODIGOCONFIG = 1"); \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTORRCALCULO (CODIGOCONFIG, PTIPOREL, PENVIOAUTOFENDO, "        \
                          "PTIPOENVIOFENDO) VALUES (1, '2', '1', '3')");                                      \
    Relatorio(3, "01/06/2025", {{1, pl::tsecaConcluido}, {2, pl::tsecaErro}});                                \
    const auto linhas = Arvore();                                                                              \
    const std::vector<std::string> titulos = {"Cálculo - Folha de Pagamento Analítica",                       \
                                              "Cálculo - Folha de Pagamento Completa"};                       \
    std::vector<std::string> vistos;                                                                           \
    for (const auto& l : linhas)                                                                               \
      if (l.rfind("Cálculo - ", 0) == 0) vistos.push_back(l);                                                  \
    EXPECT_EQ(vistos, titulos);                                                                                \
    EXPECT_EQ(Linhas("Relatório 7 não cadastrado para a etapa 3").size(), 1u);                                 \
    EXPECT_EQ(Linhas("Arquivo gerado (Clique duas vezes para abrir): ").size(), 2u);                           \
    EXPECT_TRUE(fs::exists(Pasta(1) / "Folha de Pagamento Analítica.pdf"));                                   \
    EXPECT_TRUE(fs::exists(Pasta(1) / "Folha de Pagamento Completa.pdf"));                                    \
    EXPECT_FALSE(fs::exists(Pasta(2)));                 /* status 3: no file and no notice */                 \
    EXPECT_EQ(Linhas("Empresa 2").size(), 0u);                                                                 \
    /* only the report meant for the portals is registered */                                                  \
    EXPECT_EQ(Registrados(), (std::vector<std::string>{                                                        \
                                 "1|3|nmoxRRFolhaAnalitica|0|Não Sincronizado|6||1|Folha de Pagamento Analítica.pdf|1"})); \
    /* status 2 lets the company through as 4 does */                                                          \
    Relatorio(3, "01/06/2025", {{1, pl::tsecaProcessando}, {2, pl::tsecaConcluidoAdvertencia}});             \
    EXPECT_TRUE(fs::exists(Pasta(2) / "Folha de Pagamento Analítica.pdf"));                                   \
    EXPECT_EQ(Linhas("Arquivo gerado (Clique duas vezes para abrir): ").size(), 2u);                           \
    const auto pdf = pl::LerArquivo((Pasta(2) / "Folha de Pagamento Analítica.pdf").string());           \
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);                                                                      \
  }                                                                                                            \
                                                                                                               \
  /* A company that fails goes on to the next; a company list that cannot */                                  \
  /* be read leaves the step without companies.                          */                                   \
  TEST_F(Fixture, FailingCompaniesAndAnUnreadableCompanyList) {                                                \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOHOLERITE (CODIGOCONFIG, PLATAFORMAFENDO, CFGCALCAUTOHOLERITERR) " \
                          "VALUES (1, 'S', '1')");                                                            \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTORRHOLERITE (CODIGOCONFIG) VALUES (1)");                     \
    pl::ExecutarSQLDireto("ALTER TABLE FUNCPESSOA DROP ENDERELETR");                                          \
    Relatorio(12);                                                                                             \
    EXPECT_EQ(Linhas("Erro - ").size(), 2u); /* each company, one after the other */                          \
    EXPECT_EQ(Linhas("Holerite - Holerite").size(), 1u);                                                       \
    pl::ExecutarSQLDireto("ALTER TABLE ESOCIALCFG DROP FASEAMENTO");                                          \
    Relatorio(12);                                                                                             \
    EXPECT_EQ(Linhas("Erro ao carregar cursor").size(), 1u);                                                   \
    EXPECT_EQ(Linhas("Erro - ").size(), 0u);                                                                   \
    EXPECT_EQ(Linhas("Holerite - Holerite").size(), 1u); /* the title is still listed */                      \
    EXPECT_TRUE(Registrados().empty());                                                                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, MissingConfigurationIsAnInconsistencyAndNoFile) {                                            \
    Relatorio(3, "01/06/2025", {{1, pl::tsecaConcluido}, {2, pl::tsecaConcluido}}, "99");                     \
    EXPECT_EQ(Linhas("inconsistência ao buscar configurações do relatório").size(), 2u);                       \
    /* the configuration and the step are named */                                                            \
    EXPECT_EQ(Linhas("inconsistência ao buscar configurações do relatório: a configuração 99 não tem as "     \
                     "configurações iniciais.").size(), 1u);                                                   \
    EXPECT_EQ(Linhas("inconsistência ao buscar configurações do relatório: a configuração 99 não tem os "     \
                     "relatórios da etapa \"Cálculo da Folha\".").size(), 1u);                                   \
    EXPECT_FALSE(fs::exists(pasta_ / "99"));                                                                   \
    EXPECT_TRUE(Registrados().empty());                                                                        \
  }                                                                                                            \
                                                                                                               \
  /* A folder that cannot be written is an error, not "nothing to generate"; */                                \
  /* the report-only steps record it as the company's failure.              */                                \
  /* A listing without a layout writes no file, names the report and is the company's error; the other         \
     listings of the step are printed. */                                                                      \
  TEST_F(Fixture, ListingWithoutALayoutWritesNoFileAndIsAnError) {                                             \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOCALCULO SET CFGCALCAUTOCALCULORR = '1;3' WHERE CODIGOCONFIG = 1"); \
    pl::RemoverFormularioRelatorio("nmoxRRFolhaAnalitica");                                                    \
    Relatorio(3, "01/06/2025", {{1, pl::tsecaConcluido}, {2, pl::tsecaErro}});                                 \
    const auto erros = Linhas("Relatório nmoxRRFolhaAnalitica: não há leiaute cadastrado para este relatório; " \
                              "nenhum arquivo foi gerado.");                                                   \
    EXPECT_EQ(erros.size(), 1u);                                                                               \
    EXPECT_FALSE(fs::exists(Pasta(1) / "Folha de Pagamento Analítica.pdf"));                                   \
    EXPECT_TRUE(fs::exists(Pasta(1) / "Folha de Pagamento Completa.pdf"));                                     \
    EXPECT_EQ(Linhas("Arquivo gerado (Clique duas vezes para abrir): ").size(), 1u);                           \
    EXPECT_EQ(Linhas("Empresa 1 - Comércio Demonstração Ltda - Nada a ser gerado").size(), 0u);                \
    EXPECT_TRUE(Registrados().empty()); /* nothing for the portals */                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FileThatCannotBeWrittenIsAnErrorAndFailsTheReportStep) {                                     \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOCALCULO SET CFGCALCAUTOCALCULORR = '1' WHERE CODIGOCONFIG = 1");  \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOHOLERITE (CODIGOCONFIG, CFGCALCAUTOHOLERITERR) VALUES (1, '1')"); \
    CalcularJunho(2); /* company 2 has its payslips to print */                                                \
    fs::create_directories(Pasta(1).parent_path());                                                            \
    std::ofstream(Pasta(1)) << "um arquivo no lugar da pasta";                                                 \
    Relatorio(12);                                                                                             \
    auto erros = Linhas("Erro ao salvar arquivo ");                                                            \
    ASSERT_EQ(erros.size(), 1u);                                                                               \
    EXPECT_NE(erros[0].find((Pasta(1) / "Holerite.pdf").string() + ": "), std::string::npos) << erros[0];      \
    EXPECT_EQ(Linhas("Empresa 1 - Comércio Demonstração Ltda - Nada a ser gerado").size(), 0u);                \
    EXPECT_EQ(Status(1, 12).substr(0, 24), "3|Erro ao salvar arquivo");                                        \
    EXPECT_TRUE(fs::exists(Pasta(2) / "Holerite.pdf"));                                                        \
    EXPECT_EQ(Status(2, 12), "-");                                                                             \
    /* the driver's final 4 keeps the failure */                                                               \
    pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tImprimirHolerite,      \
                                                                                   pl::tsecaConcluido);        \
    EXPECT_EQ(Status(1, 12).substr(0, 1), "3");                                                                \
    EXPECT_EQ(Status(2, 12), "4|");                                                                            \
    /* a step that shares its status with its calculation keeps it */                                          \
    Relatorio(3);                                                                                              \
    EXPECT_EQ(Linhas("Erro ao salvar arquivo ").size(), 1u);                                                   \
    EXPECT_EQ(Status(1, 3), "4|");                                                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PayslipPerEmployeeForTheEmployeePortal) {                                                    \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOHOLERITE (CODIGOCONFIG, PLATAFORMAFENDO, ENVIOAUTOFENDO, "   \
                          "TIPOENVIOFENDO, CFGCALCAUTOHOLERITERR) VALUES (1, 'S', 1, 2, '1')");               \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTORRHOLERITE (CODIGOCONFIG, ORDENAR) VALUES (1, '1')");        \
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET ENDERELETR = 'ana@exemplo.com.br' WHERE CODIGOFUNCPESSOA = 1"); \
    /* the June payroll of company 1, contract 2 then numbered 1534 */                                     \
    CalcularJunho(1);                                                                                          \
    for (const char* t : {"FUNCCONTRATO", "FUNCPERCALCULO", "FUNCLOCAL", "FUNCSALARIO", "FUNCCARGO", "CALCULOEVENTO"}) \
      pl::ExecutarSQLDireto(std::string("UPDATE ") + t +                                                      \
                            " SET CODIGOFUNCCONTR = 1534 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");   \
    const int calculados = pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND "   \
                                           "CODIGOPERCALCULO = 2")->Fields(0)->AsInteger();                    \
    Relatorio(12, "01/06/2025", {{1, pl::tsecaConcluido}});                                                   \
    EXPECT_TRUE(fs::exists(Pasta(1) / "Holerite_FUNC_1.pdf"));                                                 \
    EXPECT_TRUE(fs::exists(Pasta(1) / "Holerite_FUNC_1534.pdf"));                                              \
    const auto r = Registrados();                                                                              \
    ASSERT_GE(calculados, 2);                                                                                  \
    ASSERT_EQ(static_cast<int>(r.size()), calculados);                                                         \
    EXPECT_EQ(r[0], "1|12|nmoxRREnvelPgtoGrafico|1|Não Sincronizado|4|ana@exemplo.com.br|1|Holerite_FUNC_1.pdf|1"); \
    EXPECT_EQ(r.back().rfind("1|12|nmoxRREnvelPgtoGrafico|1534|Não Sincronizado|4||1|Holerite_FUNC_1534.pdf", 0), 0u) << r.back(); \
    auto sarvela = pl::ExecutarSQL("SELECT SARVELA, TIPO, CODIGOPERCALCULO FROM CALCAUTOARQFENDO WHERE CODIGOFUNCCONTR = 1"); \
    EXPECT_EQ(sarvela->Fields(0)->AsInteger(), 1);                                                             \
    EXPECT_EQ(sarvela->Fields(1)->AsString(), "2");                                                            \
    EXPECT_EQ(sarvela->Fields(2)->AsInteger(), 2);                                                             \
    /* each file is its contract's payslip: João's (1534), with the recorded net pay */                       \
    if (!teste_pdf::LeitorPdfDisponivel())                                                                     \
      GTEST_SKIP() << "pdftotext (poppler-utils) não instalado: o texto do PDF não é conferido";              \
    const std::string pdf = teste_pdf::TextoPdf((Pasta(1) / "Holerite_FUNC_1534.pdf").string());              \
    EXPECT_NE(pdf.find("João Carlos Pereira"), std::string::npos) << pdf;                                      \
    EXPECT_NE(pdf.find("1534"), std::string::npos);                                                            \
    EXPECT_NE(pdf.find("3.458,84"), std::string::npos);                                                        \
    EXPECT_EQ(pdf.find("Ana Beatriz Souza"), std::string::npos);                                               \
  }                                                                                                            \
                                                                                                               \
  /* One employee's payslip that cannot take its place (a folder holds its  */                                 \
  /* name) is that file's error and fails the step; the other payslips are  */                                 \
  /* written, listed and registered, each entry in the employees' order.    */                                 \
  TEST_F(Fixture, PayslipPerEmployeeThatCannotBeWrittenIsAnErrorTheOthersGoOn) {                               \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOHOLERITE (CODIGOCONFIG, PLATAFORMAFENDO, ENVIOAUTOFENDO, "   \
                          "TIPOENVIOFENDO, CFGCALCAUTOHOLERITERR) VALUES (1, 'S', 1, 2, '1')");                \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTORRHOLERITE (CODIGOCONFIG, ORDENAR) VALUES (1, '1')");        \
    CalcularJunho(1);                                                                                          \
    const int calculados = pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND "  \
                                           "CODIGOPERCALCULO = 2")->Fields(0)->AsInteger();                    \
    ASSERT_GE(calculados, 2);                                                                                  \
    const fs::path bloqueado = Pasta(1) / "Holerite_FUNC_1.pdf";                                               \
    fs::create_directories(bloqueado);                                                                         \
    std::ofstream(bloqueado / "dentro.txt") << "ocupa o nome";                                                 \
    Relatorio(12, "01/06/2025", {{1, pl::tsecaConcluido}});                                                    \
    const auto erros = Linhas("Erro ao salvar arquivo ");                                                      \
    ASSERT_EQ(erros.size(), 1u);                                                                               \
    EXPECT_EQ(erros[0].rfind("Erro ao salvar arquivo " + bloqueado.string() + ": Relatório nmoxRREnvelPgtoGrafico: "\
                             "Não foi possível substituir o arquivo " + bloqueado.string() + ": ", 0), 0u) << erros[0];\
    EXPECT_TRUE(fs::is_directory(bloqueado));                                                                  \
    EXPECT_TRUE(fs::is_regular_file(Pasta(1) / "Holerite_FUNC_2.pdf"));                                        \
    EXPECT_EQ(Status(1, 12).substr(0, 24), "3|Erro ao salvar arquivo");                                        \
    const auto r = Registrados();                                                                              \
    ASSERT_EQ(static_cast<int>(r.size()), calculados - 1);                                                     \
    EXPECT_EQ(r[0].rfind("1|12|nmoxRREnvelPgtoGrafico|2|Não Sincronizado|4|", 0), 0u) << r[0];                 \
    /* the error of contract 1 comes before the entry of contract 2 */                                         \
    const auto arvore = Arvore();                                                                              \
    std::size_t erro = arvore.size(), gerado = arvore.size();                                                  \
    for (std::size_t i = 0; i < arvore.size(); ++i) {                                                          \
      if (arvore[i].rfind("Erro ao salvar arquivo ", 0) == 0) erro = i;                                        \
      if (arvore[i].find("Holerite_FUNC_2.pdf") != std::string::npos && gerado == arvore.size()) gerado = i;   \
    }                                                                                                          \
    EXPECT_LT(erro, gerado);                                                                                   \
    EXPECT_LT(gerado, arvore.size());                                                                          \
    int temporarios = 0;                                                                                       \
    for (const auto& e : fs::directory_iterator(Pasta(1))) temporarios += e.path().filename().string()[0] == '.' ? 1 : 0;\
    EXPECT_EQ(temporarios, 0);                                                                                 \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, GpsGuidePerEstablishmentWhileItIsDue) {                                                      \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOGPS (CODIGOCONFIG, MODELOIMP, ENVIOAUTOFENDO, TIPOENVIOFENDO) " \
                          "VALUES (1, 1, 1, 1)");                                                             \
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, FASEAMENTO) VALUES (1, DATE '2018-01-01', 1)"); \
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, FASEAMENTO) VALUES (2, DATE '2018-01-01', 2)"); \
    pl::ExecutarSQLDireto("UPDATE ESTAB SET INSCRFEDERAL = '12345678000190' WHERE CODIGOEMPRESA = 1");        \
    pl::ExecutarSQLDireto("UPDATE ESTAB SET DATAINICIOATIV = DATE '2010-01-01'");                            \
    Relatorio(11, "01/07/2018");                                                                               \
    std::vector<std::string> arquivos;                                                                         \
    for (const auto& e : fs::directory_iterator(Pasta(1, "2018-07"))) arquivos.push_back(e.path().filename().string()); \
    std::sort(arquivos.begin(), arquivos.end());                                                               \
    ASSERT_FALSE(arquivos.empty());                                                                            \
    EXPECT_EQ(arquivos[0], "Guia GPS_ESTAB_1_CNPJ_12345678000190.pdf");                                        \
    /* member 2 is still due in July 2018 too */                                                               \
    EXPECT_TRUE(fs::exists(Pasta(2, "2018-07")));                                                              \
    for (const auto& r : Registrados()) EXPECT_NE(r.find("|11|nVekRRGuiaGPS|0|Não Sincronizado|1||1|"), std::string::npos) << r; \
    /* August 2018: member 1 goes to DCTFWeb */                                                                \
    Relatorio(11, "01/08/2018");                                                                               \
    EXPECT_EQ(Linhas("Empresa Comércio Demonstração Ltda Guia não gerada. Para a Competência informada a Guia " \
                     "deve ser emitida exclusivamente pela DCTFWEB.").size(), 1u);                            \
    EXPECT_FALSE(fs::exists(Pasta(1, "2018-08")));                                                             \
    EXPECT_TRUE(fs::exists(Pasta(2, "2018-08")));                                                              \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, BarCodeGuideGoesThroughTheEmissionScreenOutsideWebMode) {                                    \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOGPS (CODIGOCONFIG, MODELOIMP, ORDEMDEBITOIMPGPS) VALUES (1, 4, NULL)"); \
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, FASEAMENTO) VALUES (1, DATE '2018-01-01', 4)"); \
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, FASEAMENTO) VALUES (2, DATE '2018-01-01', 4)"); \
    pl::SetEhWeb(true);                                                                                        \
    Relatorio(11, "01/06/2022");                                                                               \
    EXPECT_EQ(Linhas("A Guia GPS com código de barras só é executada manualmente").size(), 1u); /* once */     \
    EXPECT_FALSE(fs::exists(Pasta(1, "2022-06")));                                                             \
    pl::SetEhWeb(false);                                                                                       \
    Relatorio(11, "01/06/2022");                                                                               \
    for (int empresa : {1, 2})                                                                                 \
      EXPECT_EQ(Linhas("Empresa " + std::to_string(empresa) + ": nenhum débito de GPS a recolher").size(), 1u);  \
    /* the guides of June 2022 are due on 20 July 2022: printed today they */ \
    /* are late, and their charges are not calculated here               */ \
    DebitoGPS(1, 1, 1, 2100, 1000.00, 200.00);                                                                 \
    Relatorio(11, "01/06/2022");                                                                               \
    const auto vencidas = Linhas("Guia GPS do estabelecimento 1, código 2100, competência 06/2022: vencida em 20/07/2022"); \
    ASSERT_EQ(vencidas.size(), 2u); /* the screen's notice and the company's error */                          \
    EXPECT_EQ(Status(1, 11).rfind("3|Guia GPS do estabelecimento 1, código 2100, competência 06/2022: vencida", 0), 0u) \
        << Status(1, 11);                                                                                      \
    EXPECT_EQ(Linhas("Empresa 2: nenhum débito de GPS a recolher de 01/06/2022 a 30/06/2022").size(), 1u);     \
    EXPECT_FALSE(fs::exists(Pasta(1, "2022-06") / "GPS_1_1_2100_202206.pdf"));                                  \
    EXPECT_TRUE(Registrados().empty());                                                                        \
  }                                                                                                            \
                                                                                                               \
  /* The emission screen itself: the open debits of the company's own GPS */                                   \
  /* kinds, one guide per establishment, code and competence, its fields  */                                   \
  /* and its bar code read back from the PDF.                             */                                   \
  TEST_F(Fixture, BarCodeGuideOfTheOpenDebitsReadBackFromThePdf) {                                             \
    pl::ExecutarSQLDireto("UPDATE ESTAB SET INSCRFEDERAL = '12345678000190' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1"); \
    DebitoGPS(1, 1, 1, 2100, 1000.00, 200.00);                                                                 \
    DebitoGPS(2, 1, 1, 2100, 580.23, 145.67);                                                                  \
    DebitoGPS(3, 1, 1, 2100, 500.00, 0, "SITUACAODEBITO = 3");  /* paid */                                     \
    DebitoGPS(4, 1, 1, 2100, 7.00, 0, "FORMADEBITO = 1");      /* below the minimum, carried on */             \
    DebitoGPS(5, 1, 2, 2100, 90.00, 0);                        /* a kind outside the filter */                 \
    DebitoGPS(6, 1, 1, 2100, 80.00, 0, "CODIGOOUTEMP = 1");    /* a service taker's */                         \
    const fs::path pasta = pasta_ / "guias";                                                                   \
    auto emitir = [&](const std::string& pagamento, const std::string& ignorarOutras) {                       \
      std::string arquivos;                                                                                    \
      ComTela("TnVekDPEmitirGPS", [&](pl::TnDMDovodOroza& t) {                                                 \
        t.CriarForm();                                                                                         \
        const std::pair<const char*, std::string> v[] = {                                                      \
            {"pDataInicial", "01/06/2022"}, {"pDataFinal", "30/06/2022"}, {"pCalcularMultaJuros", "1"},          \
            {"pDataPgtoAtraso", pagamento}, {"pFiltroTipoGPS", "1;3;4"}, {"pPastaDestino", pasta.string()},      \
            {"pCodigoEmpresa", "1"}, {"pIgnorarOutrasEntidades", ignorarOutras}};                                \
        for (const auto& [a, x] : v) t.SetControlValues(a, x);                                                 \
        t.Executar();                                                                                          \
        arquivos = t.GetControlValues("pArquivo");                                                             \
      });                                                                                                      \
      return arquivos;                                                                                         \
    };                                                                                                         \
    const std::string arquivo = emitir("15/07/2022", "0");                                                     \
    EXPECT_EQ(arquivo, (pasta / "GPS_1_1_2100_202206.pdf").string());                                          \
    ASSERT_TRUE(fs::exists(arquivo));                                                                          \
    /* 1.000,00 + 580,23 with 200,00 + 145,67 of other entities */                                             \
    EXPECT_EQ(Linhas("Guia GPS do estabelecimento 1, código 2100, competência 06/2022: total 1.580,23, "        \
                     "vencimento 20/07/2022, gravada em ").size(), 1u);                                        \
    if (!teste_pdf::LeitorPdfDisponivel()) GTEST_SKIP() << "pdftotext (poppler-utils) não instalado";          \
    const std::string texto = teste_pdf::TextoPdf(arquivo);                                                    \
    for (const char* e : {"Comércio Demonstração Ltda - Matriz", "20/07/2022", "2100", "06/2022",               \
                          "12.345.678/0001-90", "1.234,56", "345,67", "1.580,23",                              \
                          "85830000015-7", "80230270210-2", "01234567800-5", "01902022061-9"})                       \
      EXPECT_NE(texto.find(e), std::string::npos) << e << "\n" << texto;                                       \
    const teste_barras::TImagem img = teste_barras::RenderizarPagina(arquivo, pasta_);                         \
    ASSERT_GT(img.largura, 0);                                                                                 \
    EXPECT_EQ(teste_barras::DecodificarLinha(img, static_cast<int>(348 * 600 / 72.0)),                         \
              "85830000015802302702100123456780001902022061");                                                 \
    /* other entities folded into field 6: the same total */                                                   \
    fs::remove(arquivo);                                                                                       \
    emitir("20/07/2022", "1");                                                                                 \
    const std::string junto = teste_pdf::TextoPdf(arquivo);                                                    \
    EXPECT_EQ(teste_pdf::Ocorrencias(junto, "1.580,23"), 2) << junto; /* fields 6 and 11 */                    \
    EXPECT_EQ(junto.find("345,67"), std::string::npos);                                                        \
    /* paid the day after the due date: the fine of one day, 0,33% of 1.580,23 = 5,21 (field 10), no           \
       interest in the due month */                                                                            \
    fs::remove(arquivo);                                                                                       \
    emitir("21/07/2022", "0");                                                                                 \
    EXPECT_EQ(Linhas("Guia GPS do estabelecimento 1, código 2100, competência 06/2022: total 1.585,44, ").size(), 1u); \
    EXPECT_EQ(Linhas("Guia GPS do estabelecimento 1, código 2100, competência 06/2022: vencida em 20/07/2022, paga " \
                     "em 21/07/2022: multa 5,21 e juros (Selic) 0,00").size(), 1u);                            \
    EXPECT_NE(teste_pdf::TextoPdf(arquivo).find("5,21"), std::string::npos);                                   \
    /* paid on 15/10/2022, 87 days late: the fine stops at 20% (316,05); the interest is the Selic of          \
       08/2022 and 09/2022 plus 1% for October, 1,17 + 1,07 + 1 = 3,24% (51,20); without the rate of a         \
       month the guide is refused naming it, and no file is written */                                         \
    fs::remove(arquivo);                                                                                       \
    pl::ExecutarSQLDireto("INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (1, DATE '2022-08-01', 1.17)"); \
    EXPECT_THROW(emitir("15/10/2022", "0"), pl::Exception);                                                    \
    EXPECT_EQ(Linhas("Guia GPS do estabelecimento 1, código 2100, competência 06/2022: vencida em 20/07/2022; a taxa " \
                     "Selic de 09/2022 não está cadastrada, a guia não foi emitida.").size(), 1u);             \
    EXPECT_FALSE(fs::exists(arquivo));                                                                         \
    pl::ExecutarSQLDireto("INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (1, DATE '2022-09-01', 1.07)"); \
    emitir("15/10/2022", "0");                                                                                 \
    EXPECT_EQ(Linhas("Guia GPS do estabelecimento 1, código 2100, competência 06/2022: vencida em 20/07/2022, paga " \
                     "em 15/10/2022: multa 316,05 e juros (Selic) 51,20").size(), 1u);                         \
    EXPECT_EQ(Linhas("Guia GPS do estabelecimento 1, código 2100, competência 06/2022: total 1.947,48, ").size(), 1u); \
    const std::string tarde = teste_pdf::TextoPdf(arquivo);                                                    \
    EXPECT_NE(tarde.find("367,25"), std::string::npos) << tarde;                                               \
    EXPECT_NE(tarde.find("1.947,48"), std::string::npos) << tarde;                                             \
  }                                                                                                            \
                                                                                                               \
  /* A file that is no usable report is "nothing to generate"; a failing */                                     \
  /* emission screen is an error with its own message.                  */                                     \
  TEST_F(Fixture, BarCodeEmissionWithoutAFileOrFailing) {                                                      \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOGPS (CODIGOCONFIG, MODELOIMP) VALUES (1, 4)");              \
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, FASEAMENTO) VALUES (1, DATE '2018-01-01', 1)"); \
    std::vector<const char*> itens = {"pDataInicial", "pDataFinal", "pImpCodEmp", "pCalcularMultaJuros",         \
                                      "pDataPgtoAtraso", "pDeclGFIP", "pImpRemun", "pImpGPSPaga", "pImpInferior", \
                                      "pIgnorarOutrasEntidades", "pFiltroTipoGPS", "pOpcaoSalvar", "pImpressora", \
                                      "pPastaDestino", "pCodigoEmpresa", "pOmiteObs", "pOrdenacao",              \
                                      "pImpValorTotal", "pArquivo"};                                            \
    Substituir("TnVekDPEmitirGPS", itens, [this](teste_calcauto::TnTelaEtapaTeste& t) {                        \
      std::ofstream((pasta_ / "vazio.pdf").string()) << "";                                                    \
      t.SetControlValues("pArquivo", (pasta_ / "vazio.pdf").string());                                         \
    });                                                                                                        \
    Relatorio(11, "01/07/2018", {{1, pl::tsecaConcluido}});                                                    \
    EXPECT_EQ(Linhas("Empresa 1 - Comércio Demonstração Ltda - Nada a ser gerado").size(), 1u);                \
    EXPECT_TRUE(Registrados().empty());                                                                        \
    Substituir("TnVekDPEmitirGPS", itens,                                                                      \
               [](teste_calcauto::TnTelaEtapaTeste&) { throw pl::Exception("Impressora de guias indisponível"); }); \
    Relatorio(11, "01/07/2018", {{1, pl::tsecaConcluido}});                                                    \
    EXPECT_EQ(Linhas("Impressora de guias indisponível").size(), 1u);                                          \
    EXPECT_EQ(Status(1, 11), "3|Impressora de guias indisponível");                                            \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, UploadPageGridShowsTheStatusTheCompanyTheStepTheGuideAndTheFile) {                           \
    for (bool nuvem : {false, true}) {                                                                         \
      SCOPED_TRACE(nuvem);                                                                                     \
      pl::SetEhCloud(nuvem);                                                                                   \
      PaginaEnvio([&](pl::TnDMDovodOroza& t) {                                                                 \
        const pl::TnGradeTela& g = *t.GetForm().Grade("nClientDataSet");                                       \
        std::vector<std::string> visiveis;                                                                     \
        for (int i = 0; i < g.DataSet()->FieldCount(); ++i)                                                    \
          if (!g.ColunaOculta(g.DataSet()->Fields(i)->FieldName()))                                            \
            visiveis.push_back(g.DataSet()->Fields(i)->FieldName());                                           \
        std::vector<std::string> esperadas = {"SELECIONADO", "STATUS", "CODIGOEMPRESA", "NOMEETAPA",          \
                                              "NOMETIPOGUIA"};                                                 \
        if (!nuvem) esperadas.push_back("ARQUIVO");                                                            \
        EXPECT_EQ(visiveis, esperadas);                                                                        \
        EXPECT_EQ(g.DicionarioColuna("STATUS"), nuvem ? "" : "DICINDICADORSTATUSVROZ");                        \
        EXPECT_EQ(t.Item("pCompet").Dicionario, "DICDATAMESANO");                                              \
      });                                                                                                      \
    }                                                                                                          \
    pl::SetEhCloud(false);                                                                                     \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, UploadPageFiltersShowsMissingFilesAndSendsTheTickedOnes) {                                   \
    const fs::path a1 = Pasta(1) / "Holerite.pdf", a2 = Pasta(2) / "Holerite.pdf", g1 = Pasta(1) / "Guia GPS.pdf"; \
    for (const auto& p : {a1, a2, g1}) Pdf(p);                                                                 \
    Registrar(1, 12, 4, a1.string(), "nmoxRREnvelPgtoGrafico");                                                \
    Registrar(2, 12, 4, a2.string(), "nmoxRREnvelPgtoGrafico");                                                \
    Registrar(1, 11, 1, g1.string(), "nVekRRGuiaGPS");                                                         \
    pl::ControleArquivosCalcAutoFendo().Gravar(pl::EncodeDate(2025, 6, 1));                                    \
    pl::LiberarControleArquivosCalcAutoFendo();                                                                \
    fs::remove(a2);                                                                                            \
    teste_portal::TnEnvioPortalGravado envio;                                                                  \
    pl::ControleArquivosCalcAutoFendo().SetEnvio(&envio);                                                      \
    PaginaEnvio([&](pl::TnDMDovodOroza& t) {                                                                   \
      t.SetControlValues("pCodigoConfig", "1");                                                                \
      t.SetControlValues("pCompet", "01/06/2025");                                                             \
      t.SetControlValues("pStatus", "Todos");                                                                  \
      t.SetControlValues("pGuia", "0");                                                                        \
      t.Executar();                                                                                            \
      EXPECT_EQ(LinhasGrade(t), (std::vector<std::string>{"1|GPS|Não Sincronizado|Não|Imprimir GPS",           \
                                                          "1|Holerite|Não Sincronizado|Não|Imprimir Holerite", \
                                                          "2|Holerite|Movido ou excluído|Não|Imprimir Holerite"})); \
      t.SetControlValues("pCodigoEmpresa", "1");                                                               \
      t.SetControlValues("pGuia", "4");                                                                        \
      t.GetForm().ClicarBotao("actFiltrar");                                                                      \
      EXPECT_EQ(Grade(t).GetFilter(), " CODIGOEMPRESA = 1 AND TIPOGUIA = 4 AND COMPETENCIA = '01/06/2025'");   \
      EXPECT_EQ(LinhasGrade(t).size(), 1u);                                                                    \
      /* the host's grid file ticks the row, ENVIAR sends it */                                                \
      pl::TnGradeTela& g = *t.GetForm().Grade("nClientDataSet");                                               \
      g.Editar();                                                                                              \
      g.DefinirTexto("SELECIONADO", "1");                                                                      \
      g.Gravar();                                                                                              \
      t.GetForm().ClicarBotao("actEnviar");                                                                       \
      EXPECT_EQ(LinhasGrade(t), (std::vector<std::string>{"1|Holerite|Sincronizado|Não|Imprimir Holerite"}));  \
    });                                                                                                        \
    ASSERT_EQ(envio.Enviados.size(), 1u);                                                                      \
    EXPECT_EQ(envio.Enviados[0], "1;12;nmoxRREnvelPgtoGrafico;0;" + a1.string());                              \
    const auto r = Registrados();                                                                              \
    ASSERT_EQ(r.size(), 3u);                                                                                   \
    EXPECT_NE(r[0].find("|11|nVekRRGuiaGPS|0|Não Sincronizado|"), std::string::npos) << r[0];                  \
    EXPECT_NE(r[1].find("|12|nmoxRREnvelPgtoGrafico|0|Sincronizado|"), std::string::npos) << r[1];             \
    /* the register keeps the moved file's stored status */                                                    \
    EXPECT_NE(r[2].find("|Não Sincronizado|"), std::string::npos) << r[2];                                     \
    /* a company that is no code is refused */                                                                 \
    PaginaEnvio([&](pl::TnDMDovodOroza& t) {                                                                   \
      t.SetControlValues("pCodigoConfig", "1");                                                                \
      t.SetControlValues("pCompet", "01/06/2025");                                                             \
      EXPECT_THROW(                                                                                            \
          {                                                                                                    \
            t.SetControlValues("pCodigoEmpresa", "1 OR 1=1");                                                  \
            t.Executar();                                                                                      \
          },                                                                                                   \
          pl::Exception);                                                                                      \
    });                                                                                                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, UploadPageAsWizardPageAndTheCloudPackage) {                                                  \
    const fs::path f = pasta_ / "servidor";                                                                    \
    Pdf(pasta_ / "pacote" / "1" / "2025-06" / "0001" / "Holerite.pdf");                                        \
    fs::create_directories(f);                                                                                 \
    staffdesk::CompactarPasta((pasta_ / "pacote").string(), (f / "AutomacaoFolha.zip").string());                         \
    const std::string guardado = (f / "Aut" / "1" / "2025-06" / "0001" / "Holerite.pdf").string();             \
    Registrar(1, 12, 4, guardado, "nmoxRREnvelPgtoGrafico");                                                   \
    pl::ControleArquivosCalcAutoFendo().Gravar(pl::EncodeDate(2025, 6, 1));                                    \
    pl::LiberarControleArquivosCalcAutoFendo();                                                                \
    teste_portal::TnEnvioPortalGravado envio;                                                                  \
    pl::ControleArquivosCalcAutoFendo().SetEnvio(&envio);                                                      \
    pl::SetEhCloud(true);                                                                                      \
    pl::TnWizardControl w;                                                                                     \
    w.SetValor("CodigoCFG", pl::Variant("1"));                                                                 \
    w.SetValor("Compet", pl::Variant("01/12/1899"));                                                           \
    PaginaEnvio([&](pl::TnDMDovodOroza& t) {                                                                   \
      auto& pagina = dynamic_cast<pl::IWizardItem&>(t);                                                        \
      t.SetControlValues("pCompet", "01/06/2025");                                                             \
      pagina.SetControl(&w);                                                                                   \
      pagina.Show();                                                                                           \
      EXPECT_EQ(t.Param("pCompet"), "01/06/2025"); /* "01/12/1899" leaves it */                               \
      EXPECT_EQ(t.Param("pStatus"), "Todos");                                                                  \
      EXPECT_EQ(LinhasGrade(t), (std::vector<std::string>{"1|Holerite|Não Sincronizado|Não|Imprimir Holerite"})); \
      t.GetForm().ClicarBotao("actEnviar"); /* the cloud build sends every row */                                 \
    });                                                                                                        \
    EXPECT_TRUE(fs::exists(guardado)); /* unpacked where its path says */                                      \
    ASSERT_EQ(envio.Enviados.size(), 1u);                                                                      \
    EXPECT_NE(Registrados()[0].find("|Sincronizado|"), std::string::npos);                                     \
  }                                                                                                            \
                                                                                                               \
  /* The page without a sender, then with one that refuses a file: nothing  */                              \
  /* becomes "Sincronizado", each file is named in the error, a file        */                              \
  /* accepted next to a refused one is stored as sent.                      */                              \
  TEST_F(Fixture, UploadPageNeverMarksAFileThePortalDidNotAccept) {                                            \
    const fs::path a1 = Pasta(1) / "Holerite.pdf", a2 = Pasta(2) / "Holerite.pdf";                             \
    for (const auto& p : {a1, a2}) Pdf(p);                                                                     \
    Registrar(1, 12, 4, a1.string(), "nmoxRREnvelPgtoGrafico");                                                \
    Registrar(2, 12, 4, a2.string(), "nmoxRREnvelPgtoGrafico");                                                \
    pl::ControleArquivosCalcAutoFendo().Gravar(pl::EncodeDate(2025, 6, 1));                                    \
    pl::LiberarControleArquivosCalcAutoFendo();                                                                \
    auto enviarTodos = [&](pl::TnDMDovodOroza& t) {                                                            \
      t.SetControlValues("pCodigoConfig", "1");                                                                \
      t.SetControlValues("pCompet", "01/06/2025");                                                             \
      t.SetControlValues("pStatus", "Todos");                                                                  \
      t.SetControlValues("pGuia", "0");                                                                        \
      t.Executar();                                                                                            \
      pl::TnGradeTela& g = *t.GetForm().Grade("nClientDataSet");                                               \
      for (Grade(t).First(); !Grade(t).Eof(); Grade(t).Next()) {                                               \
        g.Editar();                                                                                            \
        g.DefinirTexto("SELECIONADO", "1");                                                                    \
        g.Gravar();                                                                                            \
      }                                                                                                        \
      t.GetForm().ClicarBotao("actEnviar");                                                                    \
    };                                                                                                         \
    std::string erro;                                                                                          \
    try {                                                                                                      \
      PaginaEnvio(enviarTodos);                                                                                \
    } catch (const pl::Exception& e) {                                                                         \
      erro = e.what();                                                                                         \
    }                                                                                                          \
    EXPECT_EQ(erro, "não enviado: portal não configurado: " + a1.string() +                                    \
                        "\nnão enviado: portal não configurado: " + a2.string());                              \
    for (const auto& r : Registrados()) EXPECT_NE(r.find("|Não Sincronizado|"), std::string::npos) << r;       \
    /* a sender that refuses company 2's file */                                                               \
    struct TRecusa : teste_portal::TnEnvioPortalGravado {                                                      \
      pl::TnRespostaPortal Enviar(const pl::TnClientDataSet& a) override {                                     \
        pl::TnRespostaPortal r = teste_portal::TnEnvioPortalGravado::Enviar(a);                                \
        if (a.FieldByName("CODIGOEMPRESA")->AsInteger() == 2) r = {false, "CNPJ sem cadastro no portal"};      \
        return r;                                                                                              \
      }                                                                                                        \
    } recusa;                                                                                                  \
    pl::ControleArquivosCalcAutoFendo().SetEnvio(&recusa);                                                     \
    erro.clear();                                                                                              \
    try {                                                                                                      \
      PaginaEnvio(enviarTodos);                                                                                \
    } catch (const pl::Exception& e) {                                                                         \
      erro = e.what();                                                                                         \
    }                                                                                                          \
    EXPECT_EQ(erro, "Arquivo não aceito pelo portal: " + a2.string() + ": CNPJ sem cadastro no portal");       \
    EXPECT_EQ(recusa.Enviados.size(), 2u);                                                                     \
    const auto r = Registrados();                                                                              \
    ASSERT_EQ(r.size(), 2u);                                                                                   \
    EXPECT_EQ(r[0].rfind("1|12|nmoxRREnvelPgtoGrafico|0|Sincronizado|", 0), 0u) << r[0];                       \
    EXPECT_EQ(r[1].rfind("2|12|nmoxRREnvelPgtoGrafico|0|Não Sincronizado|", 0), 0u) << r[1];                   \
  }                                                                                                            \
                                                                                                               \
  /* A sender bound by the host before the run: the run's own send hands */                                 \
  /* it each listing whose step sends, records its answer and marks the  */                                 \
  /* file "Sincronizado".                                                  */                                \
  TEST_F(Fixture, RunWithABoundSenderRecordsWhatThePortalAnswered) {                                          \
    Config("CALCULO",                                                                                          \
           {"UPDATE CFGCALCAUTOCALCULO SET CFGCALCAUTOCALCULORR = '1' WHERE CODIGOCONFIG = 1",                 \
            "INSERT INTO CFGCALCAUTORRCALCULO (CODIGOCONFIG, PENVIOAUTOFENDO) VALUES (1, '1')"});              \
    teste_portal::TnEnvioPortalGravado envio;                                                                  \
    pl::ControleArquivosCalcAutoFendo().SetEnvio(&envio);                                                      \
    Executar("06/2025");                                                                                       \
    ASSERT_EQ(envio.Enviados.size(), 2u);                                                                      \
    for (int empresa : {1, 2}) {                                                                               \
      const std::string arquivo = (Pasta(empresa) / "Folha de Pagamento Analítica.pdf").string();              \
      EXPECT_EQ(Linhas("Arquivo enviado: " + arquivo + " (protocolo 123)").size(), 1u) << empresa;             \
    }                                                                                                          \
    EXPECT_TRUE(Linhas("não enviado").empty());                                                                \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CALCAUTOARQFENDO WHERE ETAPA = 3 AND STATUS = 'Sincronizado'") \
                  ->Fields(0)->AsInteger(), 2);                                                                \
  }                                                                                                            \
                                                                                                               \
  /* June's run with the calculation and the payslips: one listing per */                                     \
  /* company, one payslip per employee, registered, sent by the page.  */                                     \
  TEST_F(Fixture, JuneRunPrintsPayslipsAndListingsAndThePageSendsThem) {                                       \
    Config("CALCULO;HOLERITE",                                                                                 \
           {"UPDATE CFGCALCAUTOCALCULO SET CFGCALCAUTOCALCULORR = '1' WHERE CODIGOCONFIG = 1",                 \
            "INSERT INTO CFGCALCAUTOHOLERITE (CODIGOCONFIG, PLATAFORMAFENDO, ENVIOAUTOFENDO, "                \
            "CFGCALCAUTOHOLERITERR) VALUES (1, 'S', 0, '1')",                                                 \
            "INSERT INTO CFGCALCAUTORRHOLERITE (CODIGOCONFIG) VALUES (1)",                                     \
            "INSERT INTO CFGCALCAUTORRCALCULO (CODIGOCONFIG, PENVIOAUTOFENDO) VALUES (1, '1')"});              \
    Executar("06/2025");                                                                                       \
    /* no sender bound: the listings whose step sends are kept back, each */                                  \
    /* named in an error (the host ends such a run non-zero), unsent      */                                  \
    EXPECT_TRUE(Linhas("Arquivo enviado: ").empty());                                                          \
    const auto naoEnviados = Linhas("não enviado: portal não configurado: ");                                  \
    ASSERT_EQ(naoEnviados.size(), 2u);                                                                         \
    for (int empresa : {1, 2})                                                                                 \
      EXPECT_NE(std::find(naoEnviados.begin(), naoEnviados.end(),                                              \
                          "não enviado: portal não configurado: " +                                            \
                              (Pasta(empresa) / "Folha de Pagamento Analítica.pdf").string()),                 \
                naoEnviados.end())                                                                             \
          << empresa;                                                                                          \
    EXPECT_TRUE(arvore_.TemTipo(pl::ntMsgErro));                                                               \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CALCAUTOARQFENDO WHERE ETAPA = 3 AND STATUS = 'Sincronizado'") \
                  ->Fields(0)->AsInteger(), 0);                                                                \
    int holerites = 0;                                                                                         \
    for (int empresa : {1, 2}) {                                                                               \
      EXPECT_TRUE(fs::exists(Pasta(empresa) / "Folha de Pagamento Analítica.pdf")) << empresa;                 \
      for (const auto& e : fs::directory_iterator(Pasta(empresa)))                                             \
        if (e.path().filename().string().rfind("Holerite_FUNC_", 0) == 0) ++holerites;                         \
      EXPECT_EQ(Status(empresa, 12), "4|");                                                                    \
    }                                                                                                          \
    const int calculados = pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 2")  \
                               ->Fields(0)->AsInteger();                                                       \
    EXPECT_GT(calculados, 0);                                                                                  \
    EXPECT_EQ(holerites, calculados);                                                                          \
    const auto r = Registrados();                                                                              \
    EXPECT_EQ(static_cast<int>(r.size()), calculados + 2);                                                     \
    teste_portal::TnEnvioPortalGravado envio;                                                                  \
    pl::ControleArquivosCalcAutoFendo().SetEnvio(&envio);                                                      \
    PaginaEnvio([&](pl::TnDMDovodOroza& t) {                                                                   \
      t.SetControlValues("pCodigoConfig", "1");                                                                \
      t.SetControlValues("pCompet", "01/06/2025");                                                             \
      t.SetControlValues("pGuia", "4");                                                                        \
      t.SetControlValues("pStatus", "Não Sincronizado");                                                       \
      t.Executar();                                                                                            \
      pl::TnGradeTela& g = *t.GetForm().Grade("nClientDataSet");                                               \
      for (Grade(t).First(); !Grade(t).Eof(); Grade(t).Next()) {                                               \
        g.Editar();                                                                                            \
        g.DefinirTexto("SELECIONADO", "1");                                                                    \
        g.Gravar();                                                                                            \
      }                                                                                                        \
      t.GetForm().ClicarBotao("actEnviar");                                                                       \
      EXPECT_TRUE(LinhasGrade(t).empty()); /* no payslip left unsent */                                       \
    });                                                                                                        \
    EXPECT_EQ(static_cast<int>(envio.Enviados.size()), calculados);                                            \
  }

}  // namespace teste_relatorios_calcauto
