/*
 * Drives an embedded browser over a public web form on behalf of a wizard. Executar loads the
 * persons and builds the wizard pages; activating a group page opens a fresh browser, and the rest
 * runs from its load events: PaginaCarregada looks at which elements the document holds, lets
 * PreencherBloco type and add persons, and sets the flags from which AtualizarBotoes enables the
 * buttons. Concluir clicks the form's validate button, and Avancar reads the answers before it
 * discards the browser. FCursor carries the position in FPessoas from one group to the next, so it
 * must survive the change of page.
 */
#include "staffdesk/portal/nMoxDPeSocialQualifCad.h"

#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/files/HtmlTabelas.h"
#include "platform/screens/DesktopServices.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/IWebPage.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/portal/nMoxDPCadastroNisInternet.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialPortal.h"
#include "wagebase/shared-rules/nFrmWizard.h"
#include "wagebase/shared-rules/nMoxConvHtmlToXmleSocialQualif.h"

using pl::Variant;
using K = pl::TJvWizardButtonKind;

namespace staffdesk {

namespace {

constexpr const char* kCaminho = "/Esocial/pages/index.xhtml";
// MontarPaginas divides by this to count the group pages and PreencherBloco stops at it, so both
// must use the same number or some persons would have no page.
constexpr int kPorPagina = 10;
// Counts retries after the first attempt, so a refused person is tried six times before the cursor
// moves on.
constexpr int kTentativas = 5;
// Indexed by the same k as kNomesCampos and the call to ProcessarValor: 0 CPF, 1 NIS, 2 name, 3
// birth date. Reordering one list alone would put values into the wrong inputs.
const char* const kInputs[4] = {"formQualificacaoCadastral:cpf", "formQualificacaoCadastral:nis",
                                "formQualificacaoCadastral:nome", "formQualificacaoCadastral:dataNascimento"};
const char* const kNomesCampos[4] = {"CPF", "PIS", "NOME", "DATANASC"};

// The loaded page as the results converter reads it.
class TnDocumentoPagina : public pl::IDocumentoHtml {
 public:
  explicit TnDocumentoPagina(pl::IWebDocument& d) : d_(d) {}
  // Rebuilds the element from its tag name, id and inner HTML; other attributes of the opening tag
  // are not carried over. An id that is not on the page gives nullopt, not an empty text.
  std::optional<std::string> OuterHtmlPorId(std::string_view id) const override {
    pl::IWebElement* e = d_.ElementById(id);
    if (!e) return std::nullopt;
    return "<" + e->TagName() + " id=\"" + std::string(id) + "\">" + e->InnerHtml() + "</" + e->TagName() + ">";
  }

 private:
  // Held by reference, so the adapter must not outlive the document; GravarQualificacoesPagina
  // makes it as a temporary for a single call.
  pl::IWebDocument& d_;
};

// The texts of the "TD" cells of an HTML text, in order.
std::vector<std::string> Celulas(const std::string& html) {
  std::vector<std::string> r;
  std::size_t p = 0;
  while (true) {
    // The search runs on an upper-case copy so that tags match in either case, while the cell text
    // is cut from the original to keep its own letters.
    std::size_t a = pl::UpperCase(html).find("<TD", p);
    if (a == std::string::npos) break;
    const std::size_t ini = html.find('>', a);
    if (ini == std::string::npos) break;
    std::size_t fim = pl::UpperCase(html).find("</TD>", ini);
    // A cell with no closing tag runs to the end of the text; the next search then starts past the
    // end and the loop stops.
    if (fim == std::string::npos) fim = html.size();
    std::string texto = html.substr(ini + 1, fim - ini - 1);
    // Inner tags out.
    std::string limpo;
    bool dentro = false;
    for (char c : texto) {
      if (c == '<') dentro = true;
      else if (c == '>') dentro = false;
      else if (!dentro) limpo += c;
    }
    r.push_back(pl::Trim(limpo));
    p = fim + 1;
  }
  return r;
}

}  // namespace

// Appends to FQualificacoes without clearing it, so a second call on the same object would add the
// rows again; JaNaLista takes a new reader for each check. A missing or empty grid body adds
// nothing.
void TnMoxConvHtmlToXmleSocialQualifConf::ConverterHtml(pl::IWebDocument& documento, std::string_view) {
  pl::IWebElement* e = documento.ElementById("gridDadosTrabalhado:tbody_element");
  if (!e) return;
  const std::string html = e->InnerHtml();
  if (html.empty()) return;
  int indice = 0;
  for (const std::string& t : Celulas(html)) {
    if (t.find("gridDadosTrabalhador") != std::string::npos) continue;
    // Four cells make one entry: with eight cells indice runs 0, 1, 2, 3 twice and two entries
    // result. A skipped cell does not advance indice, which keeps the columns aligned.
    if (indice == 0) FQualificacoes.emplace_back();
    TnQualificacaoConf& q = FQualificacoes.back();
    switch (indice) {
      case 0: q.Nome = t; break;
      case 1: {
        pl::TDateTime d = 0;
        // A date that cannot be parsed becomes 0 and the row is kept, since JaNaLista compares
        // only CPF and NIS.
        q.DataNasc = pl::TryStrToDateTime(t, d) ? d : 0;
        break;
      }
      case 2: q.Cpf = t; break;
      default: q.Nis = t; break;
    }
    indice = indice >= 3 ? 0 : indice + 1;
  }
}

// Executar reads the invisible entries by alias, so a renamed alias must be changed there too. The
// pOperacao values are the numbers of TnOperacaoQualific, to which Executar casts them directly.
const pl::ParamItemDef TnMoxDPeSocialQualifCad::Form[] = {
    {.Alias = "pCadastros",
     .Caption = "Cadastros",
     .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Funcionários=1;Terceiros=2",
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Opcoes},
    {.Alias = "pEmpresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Selecionar as empresas.",
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pFuncs", .Caption = "Contrato do Empregado", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true},
    {.Alias = "pCodigoTerc", .Dicionario = "CodigoTerc", .ConsultMultSelect = true},
    {.Alias = "pListarDemitido",
     .Caption = "Listar Demitidos",
     .CtrlType = pl::ntcRadioGroup,
     .CtrlNameValues = "Sim=1;Não=2",
     .Hint = "Listar Funcionários Demitidos",
     .Value = "2",
     .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pDataDemitido",
     .Caption = "Listar Demitidos a partir",
     .CtrlType = pl::ntcActData,
     .Hint = "Listar Funcionários Demitidos",
     .Tipo = pl::TnTipoValor::Data},
    {.Alias = "pNome", .Visible = false},
    {.Alias = "pCPF", .Visible = false},
    {.Alias = "pPIS", .Visible = false},
    {.Alias = "pDataNasc", .Visible = false},
    {.Alias = "pOperacao",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Qualificar=1;Gravar=2;Qualificar/Gravar=3;Padrão=0",
     .Visible = false,
     .Value = "0",
     .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pCodigoFuncPessoa", .Visible = false},
};

TnMoxDPeSocialQualifCad::TnMoxDPeSocialQualifCad() = default;
TnMoxDPeSocialQualifCad::~TnMoxDPeSocialQualifCad() = default;

std::span<const pl::ParamItemDef> TnMoxDPeSocialQualifCad::FormParams() const { return Form; }

void TnMoxDPeSocialQualifCad::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\115 eSocial";
  a.SetCaption("eSocial - Qualificação Cadastral");
  a.MenuIndex = 30;
}

// AbrirPagina tries this host first, and a 404 makes ErroNavegacao move to HostNovo. The setting
// covers scheme and host; kCaminho is appended and already begins with a slash.
std::string TnMoxDPeSocialQualifCad::HostAntigo() {
  return pl::nConfig().GetString("QualifCadastralHost", "http://consultacadastral.inss.gov.br");
}
std::string TnMoxDPeSocialQualifCad::HostNovo() {
  return pl::nConfig().GetString("QualifCadastralHostNovo", "https://consultacadastral.inss.gov.br");
}

void TnMoxDPeSocialQualifCad::DataModuleCreate() {
  TnMoxDPeSocialQualifBase::DataModuleCreate();
  FConvHtmlToXml = std::make_unique<TnMoxConvHtmlToXmleSocialQualif>();
  FAvisos = std::make_unique<pl::TnAviso>();
  // The results of a page are one transaction of the screen's own.
  SetNaoCriarTrans(true);
}

void TnMoxDPeSocialQualifCad::DataModuleDestroy() {
  // The browser goes first because its handlers call back into this object and use the wizard.
  // FFormWeb goes before the wizard in whose page it is embedded.
  FWebBrowser.reset();
  FFormWeb.reset();
  FFrmWizard.reset();
  FConvHtmlToXml.reset();
  TnMoxDPeSocialQualifBase::DataModuleDestroy();
}

void TnMoxDPeSocialQualifCad::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDPeSocialQualifBase::DepoisConfigurar(form);
  GetForm().Caption = "eSocial - Qualificação Cadastral";
}

std::size_t TnMoxDPeSocialQualifCad::ResultadosLidos() const { return FConvHtmlToXml->Qualificacoes().size(); }

// Operations 1 and 3 replace the list with the single person taken from the parameters; otherwise
// the base class fills it. The null flags are derived from empty texts, because parameters arrive
// as plain strings.
void TnMoxDPeSocialQualifCad::PreparaCursor() {
  if (FOperacao == TnOperacaoQualific::oqQualificar || FOperacao == TnOperacaoQualific::oqQualificGravar) {
    // The one person given.
    FPessoas.clear();
    TnPessoaQualifCur p;
    p.Cpf = FCpf;
    p.Pis = FPis;
    p.Nome = FNome;
    p.CpfNulo = FCpf.empty();
    p.PisNulo = FPis.empty();
    p.NomeNulo = FNome.empty();
    p.DataNasc = FDataNasc;
    p.CodigoPessoa = FCodigoPessoa;
    p.TipoContrato = kContratoFuncionario;
    FPessoas.push_back(std::move(p));
    return;
  }
  TnMoxDPeSocialQualifBase::PreparaCursor();
}

bool TnMoxDPeSocialQualifCad::ChecarVersaoWindows() {
  std::string versao;
  try {
    versao = ServicosDesktopPortal().VersaoWindows();
  } catch (const pl::ERecursoIndisponivel&) {
    return true;  // not Windows: the version limit does not apply
  }
  // Parsed once with a comma and once as given, because the decimal separator the conversion
  // accepts can depend on regional settings; the larger result counts. A version of 6.1 passes,
  // while 5.1 fails because the limit is exclusive. Text that parses neither way gives 0 and is
  // refused as well.
  const double v = pl::StrToFloatDef(pl::StringReplace(versao, ".", ","), 0);
  const double v2 = pl::StrToFloatDef(versao, v);
  if (std::max(v, v2) > 5.1) return true;
  MsgTree(pl::ntMsgAviso,
          "Instruções para utilização:\r\n\r\nPara que este processo funcione corretamente, o requisito de sistema "
          "operacional é:\r\n  - Sistema operacional SUPERIORES ao Windows XP;\r\nNesta estação, você pode utilizar a "
          "alternativa de Qualificação Cadastral em Lote:\r\n \"Arquivos \\ eSocial \\ Qualificação Cadastral em "
          "Lote\" ");
  return false;
}

void TnMoxDPeSocialQualifCad::Executar() {
  if (!ChecarVersaoWindows()) pl::Abort();
  FNomeObj = "j_idt21";
  FErro404 = 0;
  FCodigoPessoa = pl::StrToIntDef(pl::Trim(Param("pCodigoFuncPessoa")), 0);
  FNome = Param("pNome");
  FPis = Param("pPIS");
  FCpf = Param("pCPF");
  pl::TDateTime d = 0;
  FDataNasc = pl::TryStrToDateTime(pl::Trim(Param("pDataNasc")), d) ? d : 0;
  FOperacao = static_cast<TnOperacaoQualific>(pl::StrToIntDef(pl::Trim(Param("pOperacao")), 0));
  // Operation 2 stores what the converter already holds, so it needs an earlier run on this same
  // object, such as one in operation 1, which reads answers without writing them. It builds no
  // wizard and opens no browser.
  if (FOperacao == TnOperacaoQualific::oqGravar) {
    GravarQualificacoesPagina();
    return;
  }
  // MontarWizard sets FAbaAtiva to 1 in the default operation, so a second run keeps the wizard in
  // progress until nPageControlOnChanging reports another tab.
  if (FOperacao == TnOperacaoQualific::oqPadrao && FAbaAtiva == 1) return;
  TnMoxDPeSocialQualifBase::Executar();
  GetProgresso().MostrarTexto(nullptr, "Aguarde carregando...");
  // The persons must be loaded before MontarWizard, which counts them to decide how many pages to
  // insert. The notices are cleared before it too, because MontarPaginas adds new ones.
  PreparaCursor();
  FAvisos->LimparTodosOsAvisos();
  MontarWizard();
  GetProgresso().Esconder();
}

void TnMoxDPeSocialQualifCad::ListarAvisos() {
  if (auto* arvore = GetMsgTreeLista()) FAvisos->Listar(*arvore);
}

void TnMoxDPeSocialQualifCad::MontarWizard() {
  FFrmWizard = std::make_unique<TnFrmWizard>(this);
  FFrmWizard->JvWizardRouteMapSteps.Width = 210;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  w.OnActivePageChanged = [this](pl::TnJvWizard&) { PaginaAtivada(); };
  w.OnFinishButtonClick = [this](pl::TnJvWizard&) { Concluir(); };
  if (FOperacao == TnOperacaoQualific::oqPadrao) FAbaAtiva = 1;
  FFormWeb = std::make_unique<pl::TnFrm>();
  MontarPaginas();
  FQualificar = FGravarDados = false;
  AtualizarBotoes();
  // With a single person page 0 is already a group page and is opened here. In the default
  // operation page 0 is the welcome page, and nothing is opened until the clerk advances.
  if (FOperacao == TnOperacaoQualific::oqQualificar || FOperacao == TnOperacaoQualific::oqQualificGravar)
    AbrirPagina();
}

void TnMoxDPeSocialQualifCad::MontarPaginas() {
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  for (K k : {K::bkBack, K::bkNext, K::bkFinish}) w.Botao(k).Width = 140;
  const bool umaPessoa =
      FOperacao == TnOperacaoQualific::oqQualificar || FOperacao == TnOperacaoQualific::oqQualificGravar;
  pl::TJvWizardButtonSet botoes = umaPessoa ? pl::TJvWizardButtonSet{K::bkNext, K::bkFinish}
                                            : pl::TJvWizardButtonSet{K::bkBack, K::bkNext, K::bkFinish};
  auto pagina = [&](const std::string& t, const std::string& sub, pl::TJvWizardButtonSet hab,
                    pl::TJvWizardButtonSet vis) {
    FFrmWizard->InsertInNewPage(nullptr, std::make_shared<TnItem>("Web", t, sub), hab, vis);
  };
  // Without the welcome page the groups start at index 0 instead of 1. AtualizarBotoes,
  // AbrirPagina and Concluir repeat this distinction wherever they treat page 0 as special.
  if (!umaPessoa)
    pagina("Bem vindo ao processo de Qualificação Cadastral",
           "Este processo irá lhe auxiliar a qualificar seus cadastros de pessoas", {K::bkNext, K::bkFinish},
           {K::bkNext, K::bkFinish});
  int qualificaveis = 0;
  for (const TnPessoaQualifCur& p : FPessoas) {
    // Persons who fail this test get a notice and take no place in a group. They stay in FPessoas,
    // and PreencherBloco passes over them with the same test.
    if (PodeQualificar(p)) {
      ++qualificaveis;
    } else {
      FAvisos->AddTituloMensagem(
          "Cadastro não pode ser qualificado. Verifique os dados do cadastro (CPF, NIS, Data Nasc).", pl::ntMsgConfirmacao);
      FAvisos->AddErro("Cadastro Geral: " + std::to_string(p.CodigoPessoa) + " - " + p.Nome);
    }
  }
  ListarAvisos();
  // Rounds up: 23 qualifiable persons give (23 + 9) / 10 = 3 groups, and none gives 0, so no group
  // page is inserted.
  const int grupos = (qualificaveis + kPorPagina - 1) / kPorPagina;
  for (int g = 1; g <= grupos; ++g) pagina("Qualificação Cadastral", "Grupo " + std::to_string(g), botoes, botoes);
  pl::TJvWizardButtonSet ultima = botoes;
  ultima.Excluir(K::bkNext);
  pagina("Final do Processo", "Caso já tenha finalizado clique em Concluir.", ultima, botoes);
  FCursor = 0;
  w.Pagina(0).Embutir(FFormWeb.get());
  FFinalizou = FPessoas.empty();
  w.SetActivePage(0);
}

// Derives the button state from the active page and the flags, so it has to run again after either
// changes.
void TnMoxDPeSocialQualifCad::AtualizarBotoes() {
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int p = w.ActivePageIndex();
  const bool umaPessoa =
      FOperacao == TnOperacaoQualific::oqQualificar || FOperacao == TnOperacaoQualific::oqQualificGravar;
  FUltimaPag = p == w.PageCount() - 1;
  FPrimeiraPag = !umaPessoa && p == 0;
  w.Botao(K::bkBack).Caption = "Voltar";
  w.Botao(K::bkNext).Caption = "Avançar";
  w.Botao(K::bkFinish).Caption = FQualificar ? "Qualificar" : "Concluir";
  pl::TJvWizardInteriorPage& pg = w.Pagina(p);
  auto ligar = [&](K k, bool on) { on ? pg.EnabledButtons.Incluir(k) : pg.EnabledButtons.Excluir(k); };
  // While the form waits for validation, FQualificar turns Finish into "Qualificar" and blocks
  // Next, so the clerk cannot skip the validation. Back needs a completed load, except on the last
  // page, where none takes place.
  ligar(K::bkFinish, FUltimaPag || FQualificar || FGravarDados);
  ligar(K::bkBack, FUltimaPag || FPagCompleta);
  ligar(K::bkNext, (FPagCompleta || FPrimeiraPag) && !FUltimaPag && !FQualificar);
}

void TnMoxDPeSocialQualifCad::PaginaAtivada() {
  if (!FFrmWizard) return;
  AtualizarBotoes();
  AbrirPagina();
}

void TnMoxDPeSocialQualifCad::AbrirPagina() {
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int p = w.ActivePageIndex();
  if (p == w.PageCount() - 1) return;
  const bool umaPessoa =
      FOperacao == TnOperacaoQualific::oqQualificar || FOperacao == TnOperacaoQualific::oqQualificGravar;
  if (p == 0 && !umaPessoa) return;
  GetProgresso().Mostrar();
  // Assigning a new browser destroys the previous one. The handlers are attached before Navigate
  // so that no load or error event is missed.
  FWebBrowser = pl::CriarPaginaWeb();
  FWebBrowser->SetSilent(true);
  FWebBrowser->OnDocumentComplete = [this](pl::IWebPage&) { PaginaCarregada(); };
  FWebBrowser->OnProgressChange = [this](pl::IWebPage&, long a, long b) {
    if (a == 0 && b == 0) GetProgresso().Esconder();
  };
  FWebBrowser->OnErroNavegacao = [this](pl::IWebPage&, int status) { ErroNavegacao(status); };
  FPreenchendo = false;
  FPagCompleta = false;
  FWebBrowser->Navigate(HostAntigo() + kCaminho);
}

void TnMoxDPeSocialQualifCad::ErroNavegacao(int status) {
  // Up to three 404 answers in a row lead to the new host; a completed load sets the count back to
  // 0. FNomeObj changes along with the host because it is the prefix of element ids looked up
  // later.
  if (FErro404 > 2 || status != 404) return;
  ++FErro404;
  FNomeObj = "j_idt23";
  FWebBrowser->Navigate(HostNovo() + kCaminho);
}

bool TnMoxDPeSocialQualifCad::Tem(const std::string& id) const {
  pl::IWebDocument* d = FWebBrowser ? FWebBrowser->Document() : nullptr;
  return d && d->ElementById(id);
}

void TnMoxDPeSocialQualifCad::ClicarInputs(const std::string& id) {
  pl::IWebDocument* d = FWebBrowser ? FWebBrowser->Document() : nullptr;
  if (!d) return;
  for (pl::IWebElement* e : d->ElementsByTagName("input"))
    if (e->Id() == id) e->Click();
}

// The inputs are hidden, not removed, so Tem still finds botaoConfirmar and ClicarInputs can still
// click botaoValidar when the clerk uses the wizard's buttons.
void TnMoxDPeSocialQualifCad::OcultarBotoes() {
  pl::IWebDocument* d = FWebBrowser->Document();
  for (pl::IWebElement* e : d->ElementsByTagName("input"))
    if (e->Id() == FNomeObj + ":botaoConfirmar" || e->Id() == FNomeObj + ":botaoCancelar" ||
        e->Id() == "formValidacao:botaoValidar")
      e->SetAttribute("style", "display:none;");
}

void TnMoxDPeSocialQualifCad::PaginaCarregada() {
  FErro404 = 0;
  pl::IWebDocument* d = FWebBrowser ? FWebBrowser->Document() : nullptr;
  if (!d) throw pl::Exception("Invalid HTML document");
  if (!d->Body()) throw pl::Exception("Can't find <body> element");
  // The class text is compared whole, so an element that carries further classes is not clicked.
  if (Tem("javax.faces.ViewState"))
    for (pl::IWebElement* e : d->ElementsByClassName("botaoPrincipal linkBotao"))
      if (pl::SameText(pl::Trim(e->GetAttribute("class")), "botaoPrincipal linkBotao")) e->Click();
  if (!FWebBrowser || FWebBrowser->Document() != d) return;  // the link loaded another page
  FQualificar = Tem("formValidacao:botaoValidar") || Tem("formValidacao2:botaoValidar2");
  FGravarDados = Tem(FNomeObj + ":gridDadosTrabalhador");
  OcultarBotoes();
  // Must run before FPagCompleta is set, because PreencherBloco clears that flag at each add; the
  // page counts as complete only once the block is through.
  if (Tem("formQualificacaoCadastral:btAdicionar")) PreencherBloco();
  FPagCompleta = true;
  if (FFrmWizard) AtualizarBotoes();
}

// Returns false and leaves the input untouched for an invalid value. A name is refused only for a
// point or comma, so a blank one passes; the other three must not be blank. PreencherBloco
// continues either way and judges by the form's reaction.
bool TnMoxDPeSocialQualifCad::PreencherCampo(int k, const std::string& v, const TnPessoaQualifCur& p) {
  const bool valido = k == 2 ? v.find_first_of(".,") == std::string::npos : !pl::Trim(v).empty();
  if (!valido) {
    FAvisos->AddTituloMensagem(std::string("Campo ") + kNomesCampos[k] + " não possui valor válido", pl::ntMsgConfirmacao);
    FAvisos->AddInconsistencia("Cadastro Geral: " + std::to_string(p.CodigoPessoa) + " - " + p.Nome);
    return false;
  }
  for (pl::IWebElement* e : FWebBrowser->Document()->ElementsByTagName("input"))
    if (e->Name() == kInputs[k]) {
      e->SetValue(v);
      break;
    }
  return true;
}

// Reads the grid anew from the current document. CPF and NIS must both match, each side brought
// into the same format first. With vazioConta an empty grid counts as a match.
bool TnMoxDPeSocialQualifCad::JaNaLista(const std::string& cpf, const std::string& nis, bool vazioConta) {
  TnMoxConvHtmlToXmleSocialQualifConf leitor;
  if (FWebBrowser && FWebBrowser->Document()) leitor.ConverterHtml(*FWebBrowser->Document(), "");
  if (vazioConta && leitor.FQualificacoes.empty()) return true;
  const std::string c = pl::FormatarInscrFederal(0, cpf), n = pl::FormatarInscrFederal(3, nis);
  return std::any_of(leitor.FQualificacoes.begin(), leitor.FQualificacoes.end(), [&](const TnQualificacaoConf& q) {
    return pl::FormatarInscrFederal(0, q.Cpf) == c && pl::FormatarInscrFederal(3, q.Nis) == n;
  });
}

// Only texts that start with one of the four field labels and have something after it count as
// errors: "CPF:" alone is no error, "CPF: inválido" is one. The message that the worker is already
// listed means success at once, even after a field error was seen.
bool TnMoxDPeSocialQualifCad::PaginaSemErro() {
  pl::IWebDocument* d = FWebBrowser ? FWebBrowser->Document() : nullptr;
  if (!d) return false;
  bool algum = false;
  for (pl::IWebElement* e : d->ElementsByClassName("erro")) {
    const std::string t = pl::Trim(e->InnerText());
    if (t.find("O Trabalhador já encontra-se cadastrado na lista.") != std::string::npos) return true;
    for (const char* campo : {"Nome:", "Data Nascimento:", "CPF:", "NIS:"})
      if (t.rfind(campo, 0) == 0 && pl::Trim(t.substr(std::string_view(campo).size())) != "") algum = true;
  }
  return !algum;
}

void TnMoxDPeSocialQualifCad::PreencherBloco() {
  // The flag stays set after the block, so load events raised by adding or validating do not start
  // a second fill. AbrirPagina and Avancar clear it for the next page.
  if (FPreenchendo) return;
  FCountTentativaErro = 0;
  FPreenchendo = true;
  const int pagina = FFrmWizard ? FFrmWizard->nJvWizard.ActivePageIndex() : 0;
  // The inner min keeps the unsigned subtraction from wrapping when the cursor is past the end.
  // With 23 persons and FCursor at 20, n is 3.
  const int n = static_cast<int>(std::min<std::size_t>(kPorPagina, FPessoas.size() - std::min(FCursor, FPessoas.size())));
  int i = 0;
  // i counts the persons typed and FCursor those passed; someone who cannot be qualified moves
  // only FCursor. When fewer than n can be typed, FFinalizou ends the loop before the index leaves
  // FPessoas.
  while (i < n && !FFinalizou) {
    const TnPessoaQualifCur& p = FPessoas[FCursor];
    if (PodeQualificar(p)) {
      ++i;
      GetProgresso().MostrarTexto(nullptr, FCountTentativaErro == 0
                                               ? "Aguarde, processando Bloco " + std::to_string(pagina) + " Registro " +
                                                     std::to_string(i) + " de " + std::to_string(n)
                                               : "Aguarde, Erro ao Inserir, Bloco " + std::to_string(pagina) +
                                                     " Tentativa " + std::to_string(FCountTentativaErro) + " Registro " +
                                                     std::to_string(i));
      // On a retry the person may have reached the grid by now, and typing again would add a
      // duplicate.
      if (!JaNaLista(p.Cpf, p.Pis, false)) {
        for (int k = 0; k < 4; ++k) PreencherCampo(k, ProcessarValor(p, k), p);
        EsperarPortal(1);
        ClicarInputs("formQualificacaoCadastral:btAdicionar");
        FPagCompleta = false;
        EsperarPortal(1);
      }
      // On page index 1 an empty grid passes the first test and PaginaSemErro decides; on other
      // pages the person must appear in the grid.
      const bool aceito = JaNaLista(p.Cpf, p.Pis, pagina == 1) && PaginaSemErro();
      if (!aceito && FCountTentativaErro < kTentativas) {
        ++FCountTentativaErro;
        // Undoes the increment and leaves FCursor alone, so the same person comes round again
        // under the same record number.
        --i;
        continue;
      }
      // Accepted, or still refused after the last retry: on to the next person.
      FCountTentativaErro = 0;
    }
    ++FCursor;
    FFinalizou = FCursor >= FPessoas.size();
  }
  GetProgresso().Esconder();
  // Nobody was typed, so there is nothing to validate and the wizard goes straight to its last
  // page.
  if (i == 0 && FFrmWizard) {
    pl::TnJvWizard& w = FFrmWizard->nJvWizard;
    w.SetActivePage(w.PageCount() - 1);
  }
  if (FOperacao == TnOperacaoQualific::oqPadrao) {
    LimparMsgTreeLista();
    ListarAvisos();
  }
}

bool TnMoxDPeSocialQualifCad::Concluir() {
  if (!FFrmWizard) return false;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int p = w.ActivePageIndex();
  const bool umaPessoa =
      FOperacao == TnOperacaoQualific::oqQualificar || FOperacao == TnOperacaoQualific::oqQualificGravar;
  const bool ultima = p == w.PageCount() - 1;
  if (!ultima && (umaPessoa || p != 0)) {
    // Cleared before the clicks, because a click may load the answer page at once and
    // PaginaCarregada then sets both flags from it. ClicarInputs does nothing for whichever button
    // the document lacks.
    FPagCompleta = false;
    FQualificar = false;
    ClicarInputs("formValidacao:botaoValidar");
    ClicarInputs("formValidacao2:botaoValidar2");
  }
  AtualizarBotoes();
  return true;
}

void TnMoxDPeSocialQualifCad::ReiniciarNavegador() {
  FWebBrowser.reset();
  FPagCompleta = false;
  EsperarPortal(1);
  EsperarPortal(1);
}

bool TnMoxDPeSocialQualifCad::Avancar() {
  if (!FFrmWizard) return false;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  if (!w.ActivePage()->EnabledButtons.Contem(K::bkNext)) return false;
  // Must come before ReiniciarNavegador, which destroys the document that holds the answers.
  // SelectNextPage then leads through PaginaAtivada to AbrirPagina, which creates the next
  // browser.
  if (FPagCompleta && Tem(FNomeObj + ":botaoConfirmar")) GravarQualificacoesPagina();
  ReiniciarNavegador();
  FPreenchendo = false;
  const bool r = w.SelectNextPage();
  if (FOperacao == TnOperacaoQualific::oqPadrao) {
    LimparMsgTreeLista();
    ListarAvisos();
  }
  return r;
}

bool TnMoxDPeSocialQualifCad::Voltar() {
  if (!FFrmWizard) return false;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  if (!w.ActivePage()->EnabledButtons.Contem(K::bkBack)) return false;
  FQualificar = FGravarDados = false;
  // Filling starts over from the first person, and the answers read so far go away with the
  // replaced converter.
  FCursor = 0;
  FFinalizou = FPessoas.empty();
  ReiniciarNavegador();
  if (FConvHtmlToXml) FConvHtmlToXml = std::make_unique<TnMoxConvHtmlToXmleSocialQualif>();
  return w.SelectPriorPage();
}

void TnMoxDPeSocialQualifCad::GravarQualificacao(const TnPessoaQualifCur& p, const std::string& mensagem,
                                                 const std::string& orientacao) {
  std::string obs;
  // A bar separates the parts of a text, so "A|B" is stored as two lines.
  for (const std::string& parte : pl::StrToStrArray(mensagem, "|")) obs += parte + "\r\n";
  if (!pl::Trim(orientacao).empty()) {
    obs += "\r\nOrientação:\r\n\r\n";
    for (const std::string& parte : pl::StrToStrArray(orientacao, "|")) obs += parte + "\r\n";
  }
  const int status = pl::UpperCase(obs).find("CORRETOS") != std::string::npos ? 1 : 2;
  // Fills the positions that no word test covers. A message with status 2 that mentions only the
  // CPF gives c[1] = 1, 2 in c[4] to c[12] and c[15], 4 in c[16] and 0 elsewhere; with status 1
  // those fixed positions are 0.
  const int e = status == 1 ? 0 : 2, g = status == 1 ? 0 : 4;
  auto contem = [&](const char* palavra) { return mensagem.find(palavra) != std::string::npos ? 1 : 0; };
  TnCodigosQualif c{};
  c[0] = contem("NIS");
  c[1] = contem("CPF");
  c[2] = contem("nome informado");
  c[3] = contem("data de nascimento");
  for (int i = 4; i <= 12; ++i) c[i] = e;
  c[13] = contem("data de nascimento");
  c[14] = contem("nome informado");
  c[15] = e;
  c[16] = g;
  AdicionarQualificacao(p, c, obs, status);
}

void TnMoxDPeSocialQualifCad::GravarQualificacoesPagina() {
  if (FOperacao != TnOperacaoQualific::oqGravar && FWebBrowser && FWebBrowser->Document())
    FConvHtmlToXml->ConverterHtml(TnDocumentoPagina(*FWebBrowser->Document()), "");
  // Operation 1 stops once the answers are in the converter, where ResultadosLidos counts them and
  // a later operation 2 can store them.
  if (FOperacao == TnOperacaoQualific::oqQualificar) return;
  auto* con = pl::nDMConexao();
  try {
    con->StartTransaction();
    for (const auto& q : FConvHtmlToXml->Qualificacoes()) {
      if (FOperacao == TnOperacaoQualific::oqGravar) {
        TnPessoaQualifCur p;
        p.CodigoPessoa = FCodigoPessoa;
        p.TipoContrato = kContratoFuncionario;
        GravarQualificacao(p, q->Mensagem, q->Orientacao);
        continue;
      }
      // Answers carry no person code, so the person is found by CPF and NIS in a common format. An
      // answer that matches nobody in FPessoas is passed over.
      const std::string cpf = pl::FormatarInscrFederal(0, q->Cpf), nis = pl::FormatarInscrFederal(3, q->Nis);
      const auto it = std::find_if(FPessoas.begin(), FPessoas.end(), [&](const TnPessoaQualifCur& p) {
        return pl::FormatarInscrFederal(0, p.Cpf) == cpf && pl::FormatarInscrFederal(3, p.Pis) == nis;
      });
      if (it != FPessoas.end()) GravarQualificacao(*it, q->Mensagem, q->Orientacao);
    }
    GravarQualificacoes();
    con->Commit();
  } catch (const std::exception& ex) {
    // A failure undoes the whole page and drops its pending rows, so they cannot slip into the
    // next page's transaction. The exception ends here as a notice, and Avancar still moves on.
    con->RollBack();
    DescartarQualificacoes();
    FAvisos->AddErro(std::string("Houve problemas ao gravar as qualificações. \r\n") + ex.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialQualifCad);
