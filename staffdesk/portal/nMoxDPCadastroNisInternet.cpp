/*
 * Walks a clerk through registering workers on the bank's NIS pages inside a wizard, and copies
 * company links from one NIS responsible to another. Executar loads the parameters and the workers
 * and builds one wizard page per worker; activating such a page opens a browser at the log-in.
 * From there the browser's events drive the work: a loaded document triggers log-in and company
 * choice, a completed progress triggers the menu and the field filling. Flags reset in Executar
 * record how far this got. The copy screen is independent: it selects the missing links and
 * inserts them in one transaction.
 */
#include "staffdesk/portal/nMoxDPCadastroNisInternet.h"

#include <chrono>
#include <thread>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Segredos.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/IWebPage.h"
#include "platform/ui/Progresso.h"
#include "wagebase/shared-rules/nFrmWizard.h"

using pl::TJvWizardButtonKind;
using pl::Variant;
using K = TJvWizardButtonKind;

namespace staffdesk {

namespace {

// Holder of the replaceable wait, kept as a function-local static so that it exists on first use,
// whatever the order in which other globals are initialized.
std::function<void(double)>& Espera() {
  static std::function<void(double)> e;
  return e;
}

// Reduces a formatted number to its digits, so "12.345.678/0001-90" becomes "12345678000190".
// SelecionarEmpresa compares the result with the page's radio values as plain text.
std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// NaPagina looks for the first two of these inside the current address; the third is for
// navigation. The registration page is recognized by its path without the query, so a different
// "acao" still matches.
constexpr const char* kPaginaLogin = "/internet.do?segmento=CONVENIADO01";
constexpr const char* kPaginaIndice = "/IndexEmpresaAction.do";
constexpr const char* kPaginaCadastro = "/siiso/pessoaNaturalIncluir.do?acao=abrirIncluirPessoaNatural";
// Attempts per field within one pass of PreencherCadastro, the first one included.
constexpr int kTentativasCampo = 3;

// A field of the registration page and its step: V value, C change event
// (then the interface and 1 s), K key-up event, B blur event after the
// step, D the link date again (after field 7), - nothing (left for the clerk).
struct TCampoNis {
  const char* id;
  const char* passos;
};
// The position is the contract: entry i receives column i of the DadosFuncCadastroNis query, so
// table and query must change together. Entries marked "-" still hold their place; removing
// cdOrgEmisIdent1 at index 17 would shift the columns of all later fields by one.
// PreencherCadastro runs indexes 0 to 57, the 58 entries here.
constexpr TCampoNis kCampos[58] = {
    {"dtVinculo", "V"},       {"noPessoa", "V"},        {"dtNascimento", "V"},   {"icSexo", "V"},
    {"noPai", "V"},           {"noMae", "V"},           {"cdNacionalidade", "V"}, {"ufNascimento", "VCD"},
    {"cdMunicNascimento", "VC"}, {"cdRaca", "VC"},      {"cdEstadoCivil", "VC"}, {"cdNivelInstrucao", "VC"},
    {"dtChegadaPais", "V"},   {"nuCpf", "V"},           {"nuIdent1", "VB"},      {"complIdent1", "V"},
    {"ufEmisIdent1", "VC"},   {"cdOrgEmisIdent1", "-"}, {"dtEmisIdent1", "V"},   {"nuCtps1", "VB"},
    {"serieCtps1", "V"},      {"ufCtps1", "VC"},        {"dtEmisCtps1", "V"},    {"tpDocCert1", "VC"},
    {"dtEmisCert1", "VC"},    {"nuTermoCert1", "V"},    {"nuLivro1", "V"},       {"nuFolha1", "V"},
    {"noCartorio1", "V"},     {"ufCert1", "VC"},        {"nuMunicCert1", "VC"},  {"nuPassaporte1", "VB"},
    {"nuOrgEmisPass1", "VC"}, {"ufEmisPass1", "VC"},    {"dtEmisPass1", "V"},    {"dtValidPass1", "V"},
    {"cdPaisPass1", "V"},     {"nuTitulo", "V"},        {"nuZonaTitulo", "V"},   {"nuSecaoTitulo", "VC"},
    {"nuPortaria", "V"},      {"dtNaturaliz", "V"},     {"nuRic", "VK"},         {"sgUfRic", "VC"},
    {"cdOrgEmisRic", "-"},    {"nuMunicRic", "VC"},     {"dtExpedRic", "V"},     {"tpEndereco1", "VC"},
    {"nuCep1", "VB"},         {"siglaPosDeterm1", "V"}, {"posDeterm1", "V"},     {"complPosDeterm1", "V"},
    {"nuCp", "V"},            {"nuCepCp", "V"},         {"nuDdd1", "V"},         {"nuTelefone1", "V"},
    {"tpTel1", "V"},          {"cdEmail1", "V"},
};

}  // namespace

// Replaces the pause used by EsperarPortal; passing an empty function brings the real sleep back.
void DefinirEsperaPortais(std::function<void(double)> espera) { Espera() = std::move(espera); }

// Without a replacement this blocks the calling thread and handles no window messages. Callers
// that need the browser to react in the meantime call ProcessarMensagens themselves.
void EsperarPortal(double segundos) {
  if (Espera()) {
    Espera()(segundos);
    return;
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(segundos));
}

// --- NIS registration -----------------------------------------------------------------------

const pl::ParamItemDef TnMoxDPCadastroNisInternet::Form[] = {
    {.Alias = "pRespNisInternet", .Caption = "Responsável NIS Internet", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .Hint = "Código Empresa", .Requerid = true},
    {.Alias = "pCodigoFuncContr", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
};

TnMoxDPCadastroNisInternet::TnMoxDPCadastroNisInternet() = default;
TnMoxDPCadastroNisInternet::~TnMoxDPCadastroNisInternet() = default;

std::span<const pl::ParamItemDef> TnMoxDPCadastroNisInternet::FormParams() const { return Form; }

void TnMoxDPCadastroNisInternet::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                  const pl::TnNotifyEvent& e) {
  // The category text is the same as that of the batch screen, which puts both actions under one
  // heading; MenuIndex 15 here goes with 5 there.
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\35 Cadastramento NIS";
  a.SetCaption("Cadastro NIS Internet");
  a.MenuIndex = 15;
  a.ImageIndex = 73;
}

std::string TnMoxDPCadastroNisInternet::HostServicos() {
  return pl::nConfig().GetString("NisInternetHost", "https://conectividadesocial.caixa.gov.br");
}
std::string TnMoxDPCadastroNisInternet::HostCadastro() {
  return pl::nConfig().GetString("NisCadastroHost", "https://cadastrosocial.caixa.gov.br");
}

void TnMoxDPCadastroNisInternet::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  GetForm().Caption = "Cadastro NIS Internet";
  // Only reads; nothing of the bank's site is stored.
  SetNaoCriarTrans(true);
}

// Creates an empty wizard so that the tab has one before the first run; MontarWizard replaces it
// with the one that has pages.
void TnMoxDPCadastroNisInternet::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetTemAlteracao(false);
  FTabParam = CriarTab("Wizard");
  FFrmWizard = std::make_unique<TnFrmWizard>(this);
  FFrmWizard->JvWizardRouteMapSteps.Width = 210;
}

void TnMoxDPCadastroNisInternet::FecharNavegador() { FWebBrowser.reset(); }

// Drops everything tied to the current run but keeps the wizard. With the worker data gone,
// Avancar, Voltar and PaginaAtivada return early, so a leftover wizard cannot open the portal
// again until Executar has reloaded the data. Calling it twice does no harm, as reset on an empty
// pointer does nothing.
void TnMoxDPCadastroNisInternet::LiberarRecursos() {
  GetProgresso().Esconder();
  FecharNavegador();
  FFormWeb.reset();
  FcurDadosFuncNis.reset();
}

// The browser and its host form go before the wizard whose pages embed them, and the base class is
// torn down last.
void TnMoxDPCadastroNisInternet::DataModuleDestroy() {
  LiberarRecursos();
  FFrmWizard.reset();
  pl::TnDMDovodOrozaTab::DataModuleDestroy();
}

// Tab 1 is the wizard. Leaving it ends the browser session and frees the data; a move from 1 to 1
// keeps them.
void TnMoxDPCadastroNisInternet::nPageControlOnChanging(int novaAba) {
  if (FAbaAtiva == 1 && novaAba != 1) LiberarRecursos();
  FAbaAtiva = novaAba;
}

// Starts from a blank structure so that nothing of an earlier responsible survives. Codes pass
// through an integer conversion before reaching the SQL text: " 7 " becomes 7 and "abc" becomes 0.
void TnMoxDPCadastroNisInternet::CarregarParametros() {
  FParametros = {};
  FParametros.CodigoFuncContr = pl::StrToIntDef(pl::Trim(Param("pCodigoFuncContr")), 0);
  FParametros.CodigoUsuarioResponsavelNis = pl::StrToIntDef(pl::Trim(Param("pRespNisInternet")), 0);
  FParametros.CodigoEmpresa = std::to_string(pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0));
  const Variant resp = pl::TnDMSQLDataSet().PegarValorCampo(
      "NISINTERNET", "PISFUNC,SENHA",
      "CODIGOEMPRESA = " + FParametros.CodigoEmpresa +
          " AND CODIGONISINTERNET = " + pl::InteiroParaSQL(FParametros.CodigoUsuarioResponsavelNis));
  // Two columns were asked for, so a found row arrives as an array. Otherwise Pis and Senha stay
  // empty.
  if (resp.IsArray()) {
    FParametros.Pis = Digitos(pl::VarToStr(resp[0]));
    FParametros.Senha = pl::DecifrarSegredo(pl::VarToStr(resp[1]),
                                            "NISINTERNET (empresa " + FParametros.CodigoEmpresa + ", responsável " +
                                                std::to_string(FParametros.CodigoUsuarioResponsavelNis) + ")");
  }
  // The registration number is taken from establishment 1 of the company, and its digits later
  // pick the radio button in SelecionarEmpresa.
  FParametros.CnpjEmpresa = Digitos(pl::VarToStr(pl::TnDMSQLDataSet().PegarValorCampo(
      "ESTAB", "INSCRFEDERAL", "CODIGOEMPRESA = " + FParametros.CodigoEmpresa + " AND CODIGOESTAB = 1")));
}

// Answers true when no row of NISINTERNETEMPRESA ties the company to the chosen responsible. It
// reads FParametros, so CarregarParametros must have run.
bool TnMoxDPCadastroNisInternet::EmpresaNaoVinculada() const {
  return !pl::TnDMSQLDataSet().PegarTemRegistro(
      "NISINTERNETEMPRESA", "CODIGOEMPRESA",
      "CODIGOEMPRESA = " + FParametros.CodigoEmpresa +
          " AND CODIGONISINTERNET = " + pl::InteiroParaSQL(FParametros.CodigoUsuarioResponsavelNis));
}

// Parameters come first because the link check reads them. The state flags are then cleared for a
// new pass, and the data is loaded before MontarWizard, which makes its pages from it.
void TnMoxDPCadastroNisInternet::Executar() {
  FFinalizarConfirma = false;
  CarregarParametros();
  FConsegiuClicarNoSubMenuNis = false;
  if (EmpresaNaoVinculada()) {
    MsgTree(pl::ntMsgAviso,
            "Revisar Empresa selecionada no filtro, pois a mesma não está vinculada ao Responsável pelo cadastro do "
            "NIS na internet. Processamento abortado.");
    pl::Abort();
  }
  FJaClicou = false;
  FCampoEstou = 0;
  FTerminouPreenhimento = false;
  // With the wizard already in front, running again refreshes the parameters and flags but leaves
  // the pages, the data and the open browser as they are.
  if (FAbaAtiva == 1) return;
  pl::TnDMDovodOrozaTab::Executar();
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.MostrarTexto(nullptr, "Aguarde carregando...");
  CarregarDadosFuncionario();
  MontarWizard();
  progresso.Esconder();
}

// The two interval filters are joined and put into the stored query as its single argument. The
// row order of the result becomes the order of the wizard pages.
void TnMoxDPCadastroNisInternet::CarregarDadosFuncionario() {
  const std::string filtro = pl::FilterInterval("FC.CodigoEmpresa", FParametros.CodigoEmpresa) +
                             pl::FilterInterval("FC.CODIGOFUNCCONTR", std::to_string(FParametros.CodigoFuncContr));
  FcurDadosFuncNis = pl::ExecutarSQL(pl::Format(pl::PegarSQL("DadosFuncCadastroNis"), {Variant(filtro)}));
}

// Page 0 is the welcome, then comes one page per worker row titled with column 1, and the last is
// the closing page. Three workers give five pages, with the workers on 1 to 3. AbrirPagina depends
// on this layout to find the row from the page index.
void TnMoxDPCadastroNisInternet::MontarWizard() {
  FFormWeb = std::make_unique<pl::TnFrm>();
  FFrmWizard = std::make_unique<TnFrmWizard>(this);
  FFrmWizard->JvWizardRouteMapSteps.Width = 210;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  for (K k : {K::bkBack, K::bkNext, K::bkFinish}) w.Botao(k).Width = 140;
  const pl::TJvWizardButtonSet visiveis{K::bkBack, K::bkNext, K::bkFinish};
  auto pagina = [&](const std::string& titulo, const std::string& sub, pl::TJvWizardButtonSet hab) {
    FFrmWizard->InsertInNewPage(nullptr, std::make_shared<TnItem>("Web", titulo, sub), hab, visiveis);
  };
  pagina("Bem vindo ao processo de preenchimento do NIS",
         "Este processo irá lhe auxiliar a preencher o NIS diretamente no Site da Caixa. Clique em avançar para "
         "continuar...",
         {K::bkNext});
  for (FcurDadosFuncNis->First(); !FcurDadosFuncNis->Eof(); FcurDadosFuncNis->Next())
    pagina(FcurDadosFuncNis->Fields(1)->AsString(), "", {K::bkFinish});
  pagina("Final do Processo", "Caso já tenha finalizado clique em Concluir.", {K::bkFinish});
  FcurDadosFuncNis->First();
  // The handlers are attached once the pages exist, so PaginaAtivada does not run while the wizard
  // is still being put together.
  w.OnActivePageChanged = [this](pl::TnJvWizard&) { PaginaAtivada(); };
  w.OnFinishButtonClick = [this](pl::TnJvWizard&) {
    // The same button has two jobs: until PreencherCadastro has finished it retries the portal's
    // menu, and afterwards it presses the portal's confirmation button.
    if (FFinalizarConfirma)
      ConfirmarInclusao();
    else
      AcessarMenu();
  };
  w.SetActivePage(0);
  AtualizarBotoes();
  // Marks the wizard as the active tab, which Executar and nPageControlOnChanging test.
  FAbaAtiva = 1;
}

// Besides the captions, this computes FPrimeiraPag and FUltimaPag, which AbrirPagina reads, so it
// has to run after each page change and before AbrirPagina.
void TnMoxDPCadastroNisInternet::AtualizarBotoes() {
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int p = w.ActivePageIndex();
  FPrimeiraPag = p == 0;
  FUltimaPag = p == w.PageCount() - 1;
  w.Botao(K::bkBack).Caption = "Empresa Anterior";
  w.Botao(K::bkNext).Caption = "Próxima Empresa";
  if (FUltimaPag)
    w.Botao(K::bkFinish).Caption = "Concluir";
  else if (FPrimeiraPag)
    w.Botao(K::bkNext).Caption = "Avançar";
  else
    w.Botao(K::bkFinish).Caption = "Aguarde...";
  pl::TJvWizardInteriorPage& pg = w.Pagina(p);
  auto ligar = [&](K k, bool on) { on ? pg.EnabledButtons.Incluir(k) : pg.EnabledButtons.Excluir(k); };
  // Back is enabled on the closing page and Next on the welcome page; a worker's page has neither.
  // The Finish setting is left as MontarWizard gave it.
  ligar(K::bkBack, FUltimaPag);
  ligar(K::bkNext, FPrimeiraPag);
}

bool TnMoxDPCadastroNisInternet::Avancar() {
  if (!FFrmWizard || !FcurDadosFuncNis) return false;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  if (!w.ActivePage()->EnabledButtons.Contem(K::bkNext)) return false;
  // The browser is closed before the page changes, so no late event of the old page can act on the
  // new worker. PaginaAtivada opens a new one where needed.
  FecharNavegador();
  return w.SelectNextPage();
}

bool TnMoxDPCadastroNisInternet::Voltar() {
  if (!FFrmWizard || !FcurDadosFuncNis) return false;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  if (!w.ActivePage()->EnabledButtons.Contem(K::bkBack)) return false;
  FecharNavegador();
  return w.SelectPriorPage();
}

bool TnMoxDPCadastroNisInternet::Finalizar() {
  if (!FFrmWizard) return false;
  return FFrmWizard->nJvWizard.ClicarBotao(K::bkFinish);
}

void TnMoxDPCadastroNisInternet::PaginaAtivada() {
  if (!FcurDadosFuncNis) return;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int p = w.ActivePageIndex();
  // There is a single host form, so it is embedded in the active page and taken out of all others.
  for (int i = 0; i < w.PageCount(); ++i) w.Pagina(i).Embutir(i == p ? FFormWeb.get() : nullptr);
  AtualizarBotoes();
  AbrirPagina();
}

void TnMoxDPCadastroNisInternet::AbrirPagina() {
  if (FPrimeiraPag || FUltimaPag) return;
  // The worker of the page, in the query's order.
  FcurDadosFuncNis->SetRecNo(FFrmWizard->nJvWizard.ActivePageIndex());
  GetProgresso().Mostrar();
  FWebBrowser = pl::CriarPaginaWeb();
  FWebBrowser->SetSilent(true);
  // Both handlers are set before Navigate, as loading may raise events at once. Log-in, company
  // choice and filling all start from these two.
  FWebBrowser->OnDocumentComplete = [this](pl::IWebPage&) { PaginaCarregada(); };
  FWebBrowser->OnProgressChange = [this](pl::IWebPage&, long p, long m) { ProgressoAlterado(p, m); };
  FWebBrowser->Navigate(HostServicos() + kPaginaLogin);
  // Gives the browser at most two rounds of about one second to produce a document. The pointer is
  // tested again in each round because the messages processed here can run code that closes the
  // browser.
  for (int i = 0; i < 2 && FWebBrowser && !FWebBrowser->Document(); ++i) {
    FWebBrowser->ProcessarMensagens();
    EsperarPortal(1);
  }
}

bool TnMoxDPCadastroNisInternet::NaPagina(const char* caminho) const {
  return FWebBrowser && FWebBrowser->Url().find(caminho) != std::string::npos;
}

// Any page other than the log-in takes the company branch; SelecionarEmpresa itself returns when
// the page lacks the company form. Exceptions of either step are replaced by a fixed text for the
// clerk.
void TnMoxDPCadastroNisInternet::PaginaCarregada() {
  if (!FWebBrowser || !FWebBrowser->Document()) return;
  if (NaPagina(kPaginaLogin)) {
    try {
      PreencherLogin();
      FWebBrowser->ExecutarScript("javascript:enviarInternet();");
    } catch (const std::exception&) {
      // The site's own text never names the password.
      throw pl::Exception(
          "Ocorreu um erro ao logar. Verifique se o pis e a senha estão corretos, ou ainda, \r"
          "preencha o pis e a senha manualmente e clique em ok para prosseguir.");
    }
  } else {
    try {
      SelecionarEmpresa();
    } catch (const std::exception&) {
      throw pl::Exception("Erro ao preencher a empresa.");
    }
  }
}

void TnMoxDPCadastroNisInternet::PreencherLogin() {
  pl::IWebDocument& doc = *FWebBrowser->Document();
  pl::IWebElement* nis = doc.ElementById("nis");
  pl::IWebElement* sh = doc.ElementById("sh");
  // The text of this exception is not shown: PaginaCarregada catches it and throws its own
  // message.
  if (!nis || !sh) throw pl::Exception("login");
  for (auto [e, v] : {std::pair{nis, &FParametros.Pis}, std::pair{sh, &FParametros.Senha}}) {
    // Each value is written both as text content and as the field's value, PIS first and then the
    // password.
    e->SetAttribute("textContent", *v);
    e->SetValue(*v);
  }
}

void TnMoxDPCadastroNisInternet::SelecionarEmpresa() {
  pl::IWebDocument& doc = *FWebBrowser->Document();
  if (doc.ElementsByName("EmpresaForm").empty() && !doc.ElementById("EmpresaForm")) return;
  bool marcou = false;
  for (pl::IWebElement* r : doc.ElementsByName("radios")) {
    // Exact text comparison, so the radio value has to be the bare digits. Buttons before the
    // match are unchecked and the loop stops at the match.
    const bool este = r->Value() == FParametros.CnpjEmpresa;
    r->SetChecked(este);
    if (este) {
      marcou = true;
      break;
    }
  }
  // Without a matching company the page is not advanced and stays open for the clerk to choose.
  if (marcou) FWebBrowser->ExecutarScript("javascript:avancar();");
}

void TnMoxDPCadastroNisInternet::ProgressoAlterado(long progresso, long maximo) {
  if (!FWebBrowser) return;
  if (progresso == 0 && maximo == 0 && FWebBrowser->Document()) GetProgresso().Esconder();
  // Work starts when progress reaches its maximum: 500 of 1000 returns here, 1000 of 1000 goes on.
  // A report of 0 of 0 also passes, after hiding the panel above.
  if (progresso != maximo || !FWebBrowser->Document()) return;
  GetProgresso().MostrarTexto(nullptr, "Aguarde carregando página...");
  if (NaPagina(kPaginaIndice)) {
    try {
      EsperarPortal(2);
      // AcessarMenu does one step per call, hence the repeated calls. If "CADASTRO NIS" is
      // visible, the first call clicks it and the second navigates to the registration. If not,
      // the services menu is opened, the second call clicks and the third navigates. A surplus
      // call finds both flags spent and does nothing.
      AcessarMenu();
      if (!FJaClicou) {
        ClicarMenuServicos();
        EsperarPortal(3);
      }
      EsperarPortal(1);
      AcessarMenu();
      if (FJaClicou) {
        EsperarPortal(1);
        AcessarMenu();
      }
    } catch (...) {
      EsperarPortal(1);
      throw;
    }
    // The flag keeps later progress events of the registration page from filling it again and
    // overwriting what the clerk has corrected.
    EsperarPortal(1);
  } else if (NaPagina("/siiso/pessoaNaturalIncluir.do") && !FTerminouPreenhimento) {
    PreencherCadastro();
  }
}

void TnMoxDPCadastroNisInternet::ClicarMenuServicos() {
  if (!FWebBrowser || !FWebBrowser->Document()) return;
  for (pl::IWebElement* e : FWebBrowser->Document()->ElementsByClassName("linkMenu"))
    if (pl::Trim(e->InnerText()) == "SERVIÇOS AUTORIZADOS") {
      e->Click();
      return;
    }
}

// A two-step machine. While FJaClicou is false it looks for the menu entry and clicks it; once
// clicked, FConsegiuClicarNoSubMenuNis allows a single navigation to the registration page. A
// missing document or body throws, and ProgressoAlterado passes that on after a short wait.
void TnMoxDPCadastroNisInternet::AcessarMenu() {
  if (!FWebBrowser) return;
  pl::IWebDocument* doc = FWebBrowser->Document();
  if (!doc) throw pl::Exception("Invalid HTML document");
  if (!doc->Body()) throw pl::Exception("Can't find <body> element");
  if (!FJaClicou) {
    for (pl::IWebElement* e : doc->ElementsByClassName("linkMenu")) {
      if (pl::Trim(e->InnerText()) == "CADASTRO NIS") {
        e->Click();
        FJaClicou = true;
        FConsegiuClicarNoSubMenuNis = true;
        EsperarPortal(3);
        break;
      }
      if (e->Id() == "btConfirmarInclusao") e->Click();
    }
    if (FFrmWizard) FFrmWizard->nJvWizard.Botao(K::bkFinish).Caption = "Aguarde...";
  } else if (FConsegiuClicarNoSubMenuNis) {
    EsperarPortal(3);
    // Cleared before Navigate so that an event raised during the loading cannot start the same
    // navigation again.
    FConsegiuClicarNoSubMenuNis = false;
    FWebBrowser->Navigate(HostCadastro() + kPaginaCadastro);
    // The pointer is checked anew because events during Navigate may have closed the browser.
    if (FWebBrowser) FWebBrowser->ExecutarScript("javascript:history.forward(1)");
  }
}

// Runs the steps of entry i and answers whether the field is dealt with. A field marked "-" counts
// as done, while a missing element answers false so the caller can try again. For ufNascimento,
// "VCD" sets the value, fires onchange, waits one second and then writes column 0 into the link
// date.
bool TnMoxDPCadastroNisInternet::PreencherCampo(int i) {
  pl::IWebDocument* doc = FWebBrowser ? FWebBrowser->Document() : nullptr;
  const TCampoNis& c = kCampos[i];
  if (std::string_view(c.passos) == "-") return true;
  pl::IWebElement* e = doc ? doc->ElementById(c.id) : nullptr;
  if (!e) return false;
  const std::string texto = FcurDadosFuncNis->Fields(i)->AsString();
  for (const char* p = c.passos; *p; ++p) {
    switch (*p) {
      case 'V': e->SetValue(texto); break;
      case 'C':
        e->DispararEvento("onchange");
        // The page reacts to the change event, so it gets time to do so before the next field is
        // written.
        FWebBrowser->ProcessarMensagens();
        EsperarPortal(1);
        break;
      case 'K': e->DispararEvento("onkeyup"); break;
      case 'B':
        e->DispararEvento("onblur");
        FWebBrowser->ProcessarMensagens();
        break;
      case 'D':
        if (pl::IWebElement* v = doc->ElementById("dtvinculo")) v->SetValue(FcurDadosFuncNis->Fields(0)->AsString());
        break;
      default: break;
    }
  }
  return true;
}

// Fills the page from FCampoEstou onwards, keeping the position in a member rather than a local.
// If an event interrupts or a field fails, a later progress event on this page resumes at that
// field instead of starting over. Executar sets the position back to 0.
void TnMoxDPCadastroNisInternet::PreencherCadastro() {
  pl::TnFraProgresso& progresso = GetProgresso();
  if (FCampoEstou == 0) {
    progresso.MostrarTexto(nullptr, "Aguarde, abrindo página do cadastro...");
    progresso.MostrarTexto(nullptr, "Página totalmente carregada, iniciando preenchimento dos campos...");
    FWebBrowser->ExecutarScript("javascript:history.forward(1)");
  }
  for (int i = FCampoEstou; i <= 57; ++i) {
    FCampoEstou = i;
    // Steps process window messages, so a nested progress event may run this method to its end.
    // The outer loop then finds the flag set and stops instead of writing the fields again.
    if (FTerminouPreenhimento) return;
    progresso.MostrarTexto(nullptr, "Aguarde, processando " + std::to_string(i) + " de 57");
    bool ok = false;
    for (int t = 0; t < kTentativasCampo && !ok; ++t) {
      try {
        ok = PreencherCampo(i);
      } catch (const std::exception&) {
        ok = false;
      }
      // Between attempts the browser gets a chance to finish work that may still be creating the
      // element.
      if (!ok && FWebBrowser) FWebBrowser->ProcessarMensagens();
    }
    if (!ok) {
      // A field that keeps failing stops the fill: the clerk fills the rest.
      progresso.Esconder();
      MsgTree(pl::ntMsgErro, std::string("Não foi possível preencher o campo ") + kCampos[i].id +
                                 " da página do cadastro. Preencha os campos restantes manualmente.");
      return;
    }
  }
  // Covers a nested run that finished during the last field, so the notice does not appear twice.
  if (FTerminouPreenhimento) return;
  progresso.Esconder();
  // The clerk is asked to check the issuing body because the table leaves the identity's field
  // untouched.
  MsgTree(pl::ntMsgAviso, "Atenção, Verifique o Orgão Emissor da Identidade e do Passaporte.\r\n");
  if (FFrmWizard) FFrmWizard->nJvWizard.Botao(K::bkFinish).Caption = "Concluír cadastro";
  // From now on the Finish button submits the registration instead of going to the menu.
  FFinalizarConfirma = true;
  FTerminouPreenhimento = true;
}

// Reached from the Finish button after a complete fill, so submitting remains the clerk's
// decision. The button is searched by class and then by id, and the first match is pressed.
void TnMoxDPCadastroNisInternet::ConfirmarInclusao() {
  if (!FWebBrowser || !FWebBrowser->Document()) return;
  pl::IWebDocument& doc = *FWebBrowser->Document();
  if (!doc.Body()) throw pl::Exception("Can't find <body> element");
  for (pl::IWebElement* e : doc.ElementsByClassName("button"))
    if (e->Id() == "btConfirmarInclusao") {
      e->Click();
      return;
    }
}

// --- copy of the companies of a responsible --------------------------------------------------

const pl::ParamItemDef TnMoxDPDuplicarNisInternet::Form[] = {
    {.Alias = "pCodigoEmpresaOrigem", .Caption = "Empresa Origem", .Dicionario = "CodigoEmpresa", .Requerid = true},
    {.Alias = "pCodigoNisInternetOrigem", .Caption = "Nis Origem", .ConsultFields = "CODIGONISINTERNET", .Requerid = true},
    {.Alias = "pCodigoEmpresaDestino", .Caption = "Empresa Destino", .Dicionario = "CodigoEmpresa", .Requerid = true},
    {.Alias = "pCodigoNisInternetDestino", .Caption = "Nis internet Destino", .Requerid = true},
};

std::span<const pl::ParamItemDef> TnMoxDPDuplicarNisInternet::FormParams() const { return Form; }

// Answers false for the destination company and true for all other parameters; SameText ignores
// letter case.
bool TnMoxDPDuplicarNisInternet::ConferirSelecaoDoItem(const pl::TnpqParamItem& item) const {
  return !pl::SameText(item.Alias, "pCodigoEmpresaDestino");
}

void TnMoxDPDuplicarNisInternet::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                  const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "10 Configurações\\85 NIS";
  a.SetCaption("Duplicar Empresas Nis");
  a.MenuIndex = 350;
}

void TnMoxDPDuplicarNisInternet::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  GetForm().Caption = "Duplicar Empresas Nis";
  // The copy runs in a transaction of its own.
  SetNaoCriarTrans(true);
}

void TnMoxDPDuplicarNisInternet::LerParametros() {
  // As integers: a typed text never reaches the statement.
  auto inteiro = [this](const char* alias) { return std::to_string(pl::StrToIntDef(pl::Trim(Param(alias)), 0)); };
  FCodigoEmpresaOrigem = inteiro("pCodigoEmpresaOrigem");
  FCodigoNisOrigem = inteiro("pCodigoNisInternetOrigem");
  FCodigoEmpresaDestino = inteiro("pCodigoEmpresaDestino");
  FCodigoNisDestino = inteiro("pCodigoNisInternetDestino");
}

// Picks the origin's links that the destination lacks. With companies 1, 2 and 3 at the origin and
// 2 at the destination, the result is 1 and 3, so repeating the copy adds no duplicates.
void TnMoxDPDuplicarNisInternet::SelecionarEmpresasOrigem() {
  const std::string sql =
      "SELECT O.CODIGOEMPRESANIS, O.CODIGONISINTERNET, O.CODIGOEMPRESA FROM NISINTERNETEMPRESA O "
      "WHERE O.CODIGOEMPRESANIS = " + FCodigoEmpresaOrigem + " AND O.CODIGONISINTERNET = " + FCodigoNisOrigem +
      " AND O.CODIGOEMPRESA NOT IN (SELECT D.CODIGOEMPRESA FROM NISINTERNETEMPRESA D WHERE D.CODIGOEMPRESANIS = " +
      FCodigoEmpresaDestino + " AND D.CODIGONISINTERNET = " + FCodigoNisDestino + ") ORDER BY O.CODIGOEMPRESA";
  try {
    FCurTodasEmpresasOrigem = pl::ExecutarSQL(sql);
  } catch (const std::exception&) {
    throw pl::Exception("Erro ao Executar o SQL:" + sql);
  }
}

void TnMoxDPDuplicarNisInternet::CopiarEmpresas() {
  auto* con = pl::nDMConexao();
  int n = 0;
  // All links go in or none do: a failing insert rolls back the ones before it. DataModuleCreate
  // turned the screen's own transaction off for this reason.
  con->StartTransaction();
  try {
    for (FCurTodasEmpresasOrigem->First(); !FCurTodasEmpresasOrigem->Eof(); FCurTodasEmpresasOrigem->Next()) {
      // Responsible and owning company come from the destination parameters; from the origin row
      // just column 2, CODIGOEMPRESA, is used, so the column order of the SELECT matters here.
      pl::ExecutarSQLDireto("INSERT INTO NISINTERNETEMPRESA (CODIGOEMPRESANIS, CODIGONISINTERNET, CODIGOEMPRESA) "
                            "VALUES (" + FCodigoEmpresaDestino + ", " + FCodigoNisDestino + ", " +
                            pl::InteiroParaSQL(FCurTodasEmpresasOrigem->Fields(2)->AsInteger()) + ")");
      ++n;
    }
    con->Commit();
  } catch (...) {
    con->RollBack();
    return;
  }
  // An empty selection is a normal outcome, reported as everything being present already.
  if (n > 0)
    MsgTree(pl::ntMsgInformacao,
            "Operação concluída. Foram importadas: " + std::to_string(n) + " empresas para o NIS destino.");
  else
    MsgTree(pl::ntMsgInformacao,
            "Operação concluída. Todas as empresas presentes no NIS origem, já existem no NIS destino.");
}

void TnMoxDPDuplicarNisInternet::Executar() {
  pl::TnDMDovodOroza::Executar();
  LerParametros();
  try {
    SelecionarEmpresasOrigem();
    CopiarEmpresas();
  } catch (...) {
    // The result set is released on failure too, and the exception continues to the caller.
    FCurTodasEmpresasOrigem.reset();
    throw;
  }
  FCurTodasEmpresasOrigem.reset();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCadastroNisInternet);
PL_REGISTER_CLASS(staffdesk::TnMoxDPDuplicarNisInternet);
