/*
 * Fills in the RAIS Negativa form on the public site, one wizard page per establishment of the
 * base year that has no employee rows. A run first checks the responsible person and opens the
 * query, then builds a welcome page, a page for each row and a closing page. Entering an
 * establishment page moves the shared cursor to its row and opens a browser, whose completion
 * callback fills the form by column position. The user sends the form from the wizard, and the row
 * is marked as delivered only when the site answers with its receipt. The open cursor stands for
 * the running state: without it the page and navigation handlers do nothing.
 */
#include "staffdesk/declarations/rais/nMoxDPRaisWeb.h"
#include "staffdesk/declarations/rais/RaisRegistros.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/IWebPage.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/declarations/DeclaracaoTela.h"
#include "wagebase/shared-rules/nFrmWizard.h"

namespace staffdesk {

using pl::TJvWizardButtonKind;
using pl::Variant;

namespace {

using K = TJvWizardButtonKind;

const char* const kAviso =
    "ATENÇÃO! \r\nAtenção!Esta rotina tem por objetivo facilitar a prestação das informações da Rais Negativa, "
    "porém, por tratar-se de inclusão direta no site,\r\nalguns campos não são demonstrados de forma clara, e "
    "precisam ser conferidos e ajustados pelo usuário, são eles:\rAtividade econômica (CNAE), Natureza Jurídica, "
    "Município";
// Used when the configuration has no EnderecoRaisNegativa entry.
const char* const kEnderecoPadrao = "https://www.rais.gov.br/sitio/rais_ftp.jsf";
// The page's fields are those of the first 35 columns; the last three keep
// the row's key for the delivery mark.
constexpr int kColunasPagina = 35;

// The establishments without employee rows; the responsible's data and the
// rectification flag are bound values. %0:s the delivered condition, %1:s
// the company condition.
const char* const kSQLEstabs =
    "SELECT R.ANOBASE, R.DATAENCER, CAST(:RETIFICACAO AS INTEGER) AS RETIFICACAO, R.INSCRESTAB, R.NOMEESTAB, "
    "R.ATIVFEDERAL, R.NATURJURIDICA, R.PROPRIET, R.PORTEEMP, R.OPTANTESIMPLES, R.ENDERESTAB, R.NUMEROENDER, "
    "R.COMPLENDER, R.BAIRRO, E.CODIGOIBGE, R.CODIGOMUNICRAIS, R.CEP, R.DDDFONE, R.NUMEROFONE, R.EMAIL, "
    "R.INSCRFEDCONTRSIND, R.VALORCONTRSIND, R.SINDICALIZADA, R.INSCRFEDMENSSIND, R.VALORMENSSIND, "
    "R.INSCRFEDTAXAASSIST, R.VALORTAXAASSIST, R.INSCRFEDCUSTCONFED, R.VALORCUSTCONFED, "
    "CAST(:CPFRESPONSAVEL AS VARCHAR(11)) AS CPFRESPONSAVEL, CAST(:NOMERESPONSAVEL AS VARCHAR(100)) AS "
    "NOMERESPONSAVEL, CAST(:DATANASCRESP AS VARCHAR(8)) AS DATANASCRESP, "
    "(SELECT COUNT(*) FROM CALCULOEVENTO CE JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA "
    "AND PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO WHERE CE.CODIGOEMPRESA = R.CODIGOEMPRESA "
    "AND PC.COMPET BETWEEN :DATAINICIAL AND :DATAFINAL) AS ATIVIDADE, 1 AS EXERCATIVANOBASE, "
    "1 AS EMPRESAFILIADASINDICATO, R.CODIGOEMPRESA, R.INSCRESTAB AS INSCRESTABREG, R.PREFIXOESTAB "
    "FROM RAISREG1 R LEFT JOIN ESTADO E ON E.SIGLAESTADO = R.SIGLAESTADO "
    "WHERE NOT EXISTS (SELECT 1 FROM RAISREG2 R2 WHERE R2.ANOBASE = R.ANOBASE AND R2.INSCRESTAB = R.INSCRESTAB "
    "AND R2.CODIGOEMPRESA = R.CODIGOEMPRESA AND R2.PREFIXOESTAB = R.PREFIXOESTAB) "
    "AND R.ANOBASE = :ANOBASE%0:s%1:s";

// Keeps only the characters 0 to 9, so "12.345.678/0001-95" becomes "12345678000195"; a text
// without digits gives "".
std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The number with zeros on the left to 14 digits; "" for 0 or none.
std::string Catorze(const pl::TField& f) {
  if (f.IsNull()) return "";
  const std::string d = Digitos(f.AsString());
  // A registration made only of zeros counts as none, so the page field is left blank instead of
  // showing fourteen zeros.
  if (d.empty() || d.find_first_not_of('0') == std::string::npos) return "";
  // Restores zeros lost when the number was stored without them: "191" gets eleven zeros in front.
  // Fourteen digits or more pass unchanged; nothing is cut.
  return d.size() >= 14 ? d : std::string(14 - d.size(), '0') + d;
}

// An amount as its own text ("150", "150.5"); "" for 0 or none.
std::string Valor(const pl::TField& f) {
  if (f.IsNull()) return "";
  const double v = f.AsFloat();
  if (v == 0) return "";
  // Whole amounts go through an integer so that 150.0 is written "150". The 1e15 bound keeps the
  // cast well inside the 64-bit range; larger amounts and those with a fraction take the general
  // conversion below.
  if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<std::int64_t>(v));
  return pl::FloatToStr(v);
}

// A null column becomes "", which clears the page field when it is written.
std::string Texto(const pl::TField& f) { return f.IsNull() ? "" : f.AsString(); }

std::string SemAcentoMaiusculo(std::string_view s) { return pl::UpperCase(pl::LimparAcentuacao(s)); }

// The match is exact after trimming the element's text: case and accents count, and a longer text
// that merely contains the wanted one does not match.
bool TemElementoComTexto(pl::IWebDocument& doc, std::string_view tag, std::string_view texto) {
  for (pl::IWebElement* e : doc.ElementsByTagName(tag))
    if (pl::Trim(e->InnerText()) == texto) return true;
  return false;
}

// Writes to every element that has the name. When the page has none the call does nothing, so a
// field absent from the page raises no error here.
void ValorPorNome(pl::IWebDocument& doc, std::string_view nome, std::string_view valor) {
  for (pl::IWebElement* e : doc.ElementsByName(nome)) e->SetValue(valor);
}

}  // namespace

// The aliases are the keys that Param and Item look up in the methods below, so renaming one means
// changing both places. In pEnviadas, 0 and 1 are compared with the ENTREGUE column, while 2 drops
// that condition and brings both kinds.
const pl::ParamItemDef TnMoxDPRaisWeb::Form[] = {
    {.Alias = "pAnoBase", .Caption = "Ano Base", .Dicionario = "DICANO", .Hint = "Ano base para geração do arquivo",
     .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pRetificadora", .Caption = "Retificadora", .Dicionario = "DICSIMNAO", .Value = "0"},
    {.Alias = "pEnviadas", .Caption = "Gerar Declarações", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Não Enviadas=0;Enviadas=1;Ambos=2",
     .Hint = "Permite carregar as declarações enviadas ou não enviadas.", .Value = "0",
     .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pEmpresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Selecionar as empresas que serão geradas a RAIS.", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pResponsavel", .Caption = "Responsável", .Dicionario = "CODIGOCONT", .Tipo = pl::TnTipoValor::Texto},
};

TnMoxDPRaisWeb::TnMoxDPRaisWeb() = default;
TnMoxDPRaisWeb::~TnMoxDPRaisWeb() = default;

void TnMoxDPRaisWeb::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("RAIS Negativa (Site)");
  a.MenuIndex = 41;
}

std::span<const pl::ParamItemDef> TnMoxDPRaisWeb::FormParams() const { return Form; }

std::string TnMoxDPRaisWeb::EnderecoSite() const { return pl::nConfig().GetString("EnderecoRaisNegativa", kEnderecoPadrao); }

void TnMoxDPRaisWeb::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  // The screen only reads; the delivery mark runs in a transaction of its own.
  SetNaoCriarTrans(true);
}

// Creates an initial wizard so that the tab has one before the first run. Its page handler returns
// at once while no query is open, and IniciarWizard later replaces the whole object.
void TnMoxDPRaisWeb::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetTemAlteracao(false);
  CriarTab("Wizard");
  FFrmWizard = std::make_unique<TnFrmWizard>(this);
  FFrmWizard->JvWizardRouteMapSteps.Width = 210;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  w.OnActivePageChanged = [this](pl::TnJvWizard&) { PaginaAtiva(); };
  w.OnFinishButtonClick = [this](pl::TnJvWizard&) { Finalizar(); };
  form.CriarLabel("lblAtencao", kAviso, "clRed");
}

// Ends a run but keeps the wizard object. The document and body pointers come from the browser and
// are cleared together with it. Once the cursor is gone, Avancar, Voltar, Finalizar and
// PaginaAtiva return without acting.
void TnMoxDPRaisWeb::LiberarExecucao() {
  GetProgresso().Esconder();
  FWebBrowser.reset();
  FDocument = nullptr;
  FBody = nullptr;
  FFormWeb.reset();
  FcurRais.reset();
}

// The run is released first, then the wizard that showed it, and the base class closes last.
void TnMoxDPRaisWeb::DataModuleDestroy() {
  LiberarExecucao();
  FFrmWizard.reset();
  pl::TnDMDovodOrozaTab::DataModuleDestroy();
}

// Tab 1 is the wizard. Leaving it discards the run, and because FAbaAtiva then changes, Executar
// can start a new one.
void TnMoxDPRaisWeb::nPageControlOnChanging(int novaAba) {
  if (FAbaAtiva == 1 && novaAba != 1) LiberarExecucao();
  FAbaAtiva = novaAba;
}

void TnMoxDPRaisWeb::ValidarDado() {
  pl::TnDMDovodOrozaTab::ValidarDado();
  // A blank or non-numeric year becomes 0 and so gets no notice; 2018 gets none either, and 2019
  // is the first year that does.
  const int anoBase = pl::StrToIntDef(pl::Trim(Param("pAnoBase")), 0);
  if (anoBase > 2018) MsgTree(pl::ntMsgAviso, AvisoESocialRais(anoBase));
}

void TnMoxDPRaisWeb::Executar() {
  // A run is already open while the wizard tab is active, so a second request is ignored.
  // FAbaAtiva becomes 1 only at the end of IniciarWizard; an error raised before that leaves the
  // user free to correct the parameters and run again.
  if (FAbaAtiva == 1) return;
  pl::TnDMDovodOrozaTab::Executar();
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.MostrarTexto(nullptr, "Aguarde carregando...");
  progresso.Esconder();
  FPagCompleta = false;
  FFormFechado = false;
  AbrirConsulta();
  IniciarWizard();
}

// Validates the responsible person, then opens the query that the wizard pages walk through. Each
// refusal raises an EnParam tied to the parameter concerned, and on return FcurRais holds at least
// one row.
void TnMoxDPRaisWeb::AbrirConsulta() {
  // The responsible's code is read as a number: a typed text never reaches
  // the statement.
  const std::string codigo = pl::Trim(Param("pResponsavel"));
  // A blank code passes this check but triggers no lookup, so the birth date is missing and the
  // run stops at that check.
  int codigoCont = 0;
  if (!codigo.empty() && !pl::TryStrToInt(codigo, codigoCont))
    throw pl::EnParam(Item("pResponsavel"), "Código do responsável inválido: informe um número inteiro.");
  Variant resp;
  if (!codigo.empty())
    resp = pl::TnDMSQLDataSet().PegarValorCampo("CONTADOR", "INSCRFEDERAL,NOMECONT,DATANASC,TIPOINSCR",
                                                "CODIGOCONT = " + std::to_string(codigoCont));
  // Reads one column of the lookup by its position in the field list: 0 registration, 1 name, 2
  // birth date, 3 registration type. When the lookup gave no array the result is an empty variant,
  // which the checks below refuse.
  auto campo = [&](int i) { return resp.IsArray() ? resp[i] : Variant(); };
  const Variant nasc = campo(2);
  if (pl::VarIsNullOrBlank(nasc))
    throw pl::EnParam(Item("pResponsavel"), "Responsável não possui cadastrado a data de nascimento.");
  // Only registration type 1, a natural person, is accepted, because the registration is sent as
  // the CPF of the responsible.
  const Variant tipo = campo(3);
  if (pl::VarIsNullOrBlank(tipo) || tipo.AsInteger() != 1)
    throw pl::EnParam(Item("pResponsavel"), "Responsável deve ser pessoa física.");

  const int anoBase = pl::StrToIntDef(pl::Trim(Param("pAnoBase")), 0);
  const int enviadas = pl::StrToIntDef(pl::Trim(Param("pEnviadas")), 0);
  const std::string empresas =
      pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0), pl::Trim(Param("pEmpresas")));
  // The delivered condition enters the statement only when pEnviadas is not 2. The same test
  // decides further down whether its value is bound, and the two must agree or the number of
  // values will not match the parameters.
  const std::string sql =
      pl::Format(kSQLEstabs, {Variant(enviadas != 2 ? std::string(" AND R.ENTREGUE = :ENTREGUE") : std::string()),
                              Variant(pl::FilterInterval("R.CODIGOEMPRESA", empresas))});
  // Values in the order their names first appear in the statement.
  const bool retificadora = pl::Trim(Param("pRetificadora")) == "1";
  // The CPF, name and birth date are cut or formatted to the sizes of their CASTs: 11, 100 and 8
  // characters. The period runs from 1 January to the day before the next 1 January, so base year
  // 2020 gives 01/01/2020 to 31/12/2020.
  std::vector<Variant> valores{Variant(retificadora ? 1 : 0),
                               Variant(Digitos(campo(0).AsString()).substr(0, 11)),
                               Variant(campo(1).AsString().substr(0, 100)),
                               Variant(pl::FormatDateTime("ddmmyyyy", nasc.AsDateTime())),
                               Variant(pl::EncodeDate(anoBase, 1, 1)),
                               Variant(pl::EncodeDate(anoBase + 1, 1, 1) - 1),
                               Variant(anoBase)};
  // Comes last because the ENTREGUE condition follows ANOBASE in the statement. It is bound as
  // text, "0" or "1", the same form MarcarEntregue writes.
  if (enviadas != 2) valores.emplace_back(std::to_string(enviadas));
  FcurRais = pl::ExecutarSQL(sql, Variant(std::move(valores)));
  auto indice = [&](const char* nome) { return FcurRais->FieldByName(nome)->Index(); };
  ixCurRaisCODIGOEMPRESA = indice("CODIGOEMPRESA");
  ixCurRaisANOBASE = indice("ANOBASE");
  ixCurRaisPREFIXOESTAB = indice("PREFIXOESTAB");
  // INSCRESTAB is selected twice, once for the page and once as part of the row's key. The key
  // copy is found by its alias, which keeps the two columns apart.
  ixCurRaisINSCRESTAB = indice("INSCRESTABREG");
  ixCurRaisNOMEESTAB = indice("NOMEESTAB");
  // An empty result drops the cursor before raising, so the handlers do not take it for an open
  // run.
  if (FcurRais->IsEmpty()) {
    FcurRais.reset();
    throw pl::EnParam(Item("pAnoBase"), "Nenhum registro encontrado para o envio.");
  }
}

// Index of the closing page, counted from 0.
int TnMoxDPRaisWeb::UltimaPag() const { return FFrmWizard->nJvWizard.PageCount() - 1; }

// Builds the pages in a fixed order that PaginaAtiva relies on: the welcome page is 0, row n of
// the query is page n, and the closing page is last. With three establishments the pages are 0 to
// 4, and page 2 shows record 2. Any extra page before the rows would break this match.
void TnMoxDPRaisWeb::IniciarWizard() {
  // A new run builds its pages anew.
  FFrmWizard = std::make_unique<TnFrmWizard>(this);
  FFrmWizard->JvWizardRouteMapSteps.Width = 210;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  FFormWeb = std::make_unique<pl::TnFrm>();
  FPagCompleta = false;
  for (K k : {K::bkBack, K::bkNext, K::bkFinish}) w.Botao(k).Width = 140;
  const pl::TJvWizardButtonSet visiveis{K::bkBack, K::bkNext, K::bkFinish};
  auto pagina = [&](const std::string& titulo, const std::string& sub, pl::TJvWizardButtonSet hab) {
    FFrmWizard->InsertInNewPage(nullptr, std::make_shared<TnItem>("Web", titulo, sub), hab, visiveis);
  };
  pagina("Bem vindo ao processo de preenchimento da RAIS",
         "Este processo irá lhe auxiliar a preencher a RAIS Negativa diretamente no Site", {K::bkNext, K::bkFinish});
  // The cursor must not be reordered or filtered after this loop, since the pages keep only their
  // position as the link to their rows.
  for (FcurRais->First(); !FcurRais->Eof(); FcurRais->Next())
    pagina(FcurRais->Fields(ixCurRaisNOMEESTAB)->AsString(),
           "CNPJ: " + FcurRais->Fields(ixCurRaisINSCRESTAB)->AsString(), {K::bkNext, K::bkFinish});
  pagina("Final do Processo", "Caso já tenha finalizado clique em Concluir.", {K::bkFinish});
  FcurRais->First();
  // Attached after all pages are inserted, so inserting them cannot start PaginaAtiva on a
  // half-built wizard.
  w.OnActivePageChanged = [this](pl::TnJvWizard&) { PaginaAtiva(); };
  w.OnFinishButtonClick = [this](pl::TnJvWizard&) { Finalizar(); };
  w.SetActivePage(0);
  PaginaAtiva();
  // Set last: from here Executar ignores new requests, and changing to another tab releases the
  // run.
  FAbaAtiva = 1;
}

// Sets captions and enabled buttons for the active page. On an establishment page Back and Next
// stay off until FPagCompleta is true, so the form cannot be left through them while it is being
// filled. The welcome page allows only Next of the two, and the closing page only Back.
void TnMoxDPRaisWeb::AtualizarBotoes() {
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int p = w.ActivePageIndex();
  FPrimeiraPag = p == 0;
  FUltimaPag = p == UltimaPag();
  w.Botao(K::bkBack).Caption = "Empresa Anterior";
  w.Botao(K::bkNext).Caption = FPrimeiraPag ? "Avançar" : "Próxima Empresa";
  w.Botao(K::bkFinish).Caption = FUltimaPag ? "Concluir" : FPrimeiraPag ? "&Finalizar" : "Enviar Declaração";
  pl::TJvWizardInteriorPage& pg = w.Pagina(p);
  auto ligar = [&](K k, bool on) { on ? pg.EnabledButtons.Incluir(k) : pg.EnabledButtons.Excluir(k); };
  ligar(K::bkBack, FUltimaPag || FPagCompleta);
  ligar(K::bkNext, !FUltimaPag && (FPrimeiraPag || FPagCompleta));
}

// Returns false without moving when there is no run or the page has Next disabled; otherwise
// returns the wizard's own answer.
bool TnMoxDPRaisWeb::Avancar() {
  if (!FFrmWizard || !FcurRais) return false;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  if (!w.ActivePage()->EnabledButtons.Contem(K::bkNext)) return false;
  // The browser of the page being left goes with it.
  FWebBrowser.reset();
  FDocument = nullptr;
  FBody = nullptr;
  // Cleared before the page changes, because activating the next page runs AtualizarBotoes, which
  // reads this flag, and the new document must find it false to be filled.
  FPagCompleta = false;
  return w.SelectNextPage();
}

// Mirrors Avancar. The earlier page gets a new browser and its form is filled again from the row;
// nothing typed there before is kept by this class.
bool TnMoxDPRaisWeb::Voltar() {
  if (!FFrmWizard || !FcurRais) return false;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  if (!w.ActivePage()->EnabledButtons.Contem(K::bkBack)) return false;
  FWebBrowser.reset();
  FDocument = nullptr;
  FBody = nullptr;
  FPagCompleta = false;
  return w.SelectPriorPage();
}

void TnMoxDPRaisWeb::PaginaAtiva() {
  if (!FcurRais) return;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int p = w.ActivePageIndex();
  // All pages share one browser form, so it is embedded in the active page and detached from the
  // others.
  for (int i = 0; i < w.PageCount(); ++i) w.Pagina(i).Embutir(i == p ? FFormWeb.get() : nullptr);
  AtualizarBotoes();
  if (FPrimeiraPag || FUltimaPag) return;
  // The page's own establishment, in the query's order.
  FcurRais->SetRecNo(p);
  GetProgresso().Mostrar();
  FWebBrowser = pl::CriarPaginaWeb();
  FWebBrowser->SetSilent(true);
  // A report of 0 of 0 is taken as the end of loading and hides the progress panel.
  FWebBrowser->OnProgressChange = [this](pl::IWebPage&, long progresso, long maximo) {
    if (progresso == 0 && maximo == 0)
      GetProgresso().Esconder();
    else
      GetProgresso().Progresso(progresso, maximo);
  };
  // Both callbacks are in place before Navigate, so a document that completes quickly is not
  // missed.
  FWebBrowser->OnDocumentComplete = [this](pl::IWebPage& pagina) { DocumentoCompleto(pagina); };
  FWebBrowser->Navigate(EnderecoSite());
}

// Runs for each document the browser completes, not just the first. A receipt marks the row as
// delivered; any other document is filled only while FPagCompleta is false, so later loads on the
// same page do not repeat the fill.
void TnMoxDPRaisWeb::DocumentoCompleto(pl::IWebPage& pagina) {
  FDocument = pagina.Document();
  if (!FDocument) return;
  FBody = FDocument->Body();
  pl::IWebDocument& doc = *FDocument;
  // The page's own reactions would undo or send what is filled.
  for (pl::IWebElement* e : doc.ElementsByTagName("input"))
    if (e->Id() == "combo") e->SetAttribute("onchange", "");
  for (pl::IWebElement* e : doc.ElementsByTagName("Submit")) {
    const std::string pai = e->Parent() ? e->Parent()->Id() : std::string();
    if (pai != "icoprintrecibo" && pai != "icoprint") e->SetAttribute("href", "");
  }
  // All three signs are required, the title, the heading and the table header, so a page that
  // shows just one of them does not mark the row as delivered.
  const bool recibo = doc.Title() == "RAIS - Recibo de entrega de declaração" &&
                      TemElementoComTexto(doc, "h1", "RECIBO DE ENTREGA DA RAIS") &&
                      TemElementoComTexto(doc, "th", "DECLARAÇÃO ENTREGUE");
  if (recibo)
    MarcarEntregue();
  else if (!FPagCompleta)
    PreencherPagina();
  // These lists are set after the general fill and again on each later document, whatever
  // FPagCompleta says. A list the document lacks is skipped.
  const std::pair<const char*, const char*> listas[] = {
      {"form:cidade", "CODIGOMUNICRAIS"}, {"form:selcnae", "ATIVFEDERAL"}, {"form:selcnatjur", "NATURJURIDICA"}};
  for (const auto& [id, coluna] : listas) {
    pl::IWebElement* e = doc.ElementById(id);
    if (!e) continue;
    const std::string v = Texto(*FcurRais->FieldByName(coluna));
    e->Click();
    e->SetAttribute("Value", v);
    e->SetAttribute("value", v);
  }
}

// Updates the row the cursor stands on, which PaginaAtiva selected for this page. The four key
// columns identify it, and the values follow the order of the names in the statement. From then on
// a run for undelivered declarations no longer lists the establishment, though the open cursor
// keeps its copy of the row.
void TnMoxDPRaisWeb::MarcarEntregue() {
  const pl::TnClientDataSet& r = *FcurRais;
  TnTransacaoDeclaracao transacao;
  pl::ExecutarSQLDireto(
      "UPDATE RAISREG1 SET ENTREGUE = '1' WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND ANOBASE = :ANOBASE "
      "AND PREFIXOESTAB = :PREFIXOESTAB AND INSCRESTAB = :INSCRESTAB",
      Variant({r.Fields(ixCurRaisCODIGOEMPRESA)->AsVariant(), r.Fields(ixCurRaisANOBASE)->AsVariant(),
               r.Fields(ixCurRaisPREFIXOESTAB)->AsVariant(), r.Fields(ixCurRaisINSCRESTAB)->AsVariant()}));
  transacao.Commit();
}

// Walks all the columns but writes only the first 35; the query has 38, so the progress text
// counts to 38 while the last three, the row's key, never reach the page.
void TnMoxDPRaisWeb::PreencherPagina() {
  pl::TnFraProgresso& progresso = GetProgresso();
  const int n = FcurRais->FieldCount();
  try {
    for (int i = 0; i < n; ++i) {
      progresso.SetTexto("Aguarde, preenchendo campos... " + std::to_string(i) + " de " + std::to_string(n));
      if (i < kColunasPagina) PreencherCampo(i);
      // Lets the browser and the screen handle pending events between columns. FPagCompleta is
      // still false here, so Back and Next remain disabled meanwhile.
      FWebBrowser->ProcessarMensagens();
    }
  } catch (const std::exception&) {
    // Any failure while filling becomes this one message. FPagCompleta stays false, so Back and
    // Next stay off and the next completed document is filled from the start.
    progresso.Esconder();
    throw pl::Exception("Função bloqueada. Aguardando data de início da recepção ano base\r\n" + EnderecoSite());
  }
  // Must come before AtualizarBotoes, which enables Back and Next according to this flag.
  FPagCompleta = true;
  progresso.Esconder();
  AtualizarBotoes();
}

// Maps the column position in kSQLEstabs to a field of the page. The case numbers follow the order
// of the SELECT list, so inserting, removing or moving a column there shifts every later case and
// means adjusting kColunasPagina too.
void TnMoxDPRaisWeb::PreencherCampo(int i) {
  pl::IWebDocument& doc = *FDocument;
  const pl::TField& f = *FcurRais->Fields(i);
  // An id the page lacks is skipped without an error.
  auto marcar = [&](const char* id, bool marcado) {
    if (pl::IWebElement* e = doc.ElementById(id)) e->SetChecked(marcado);
  };
  switch (i) {
    case 0: ValorPorNome(doc, "form:anoBase", Texto(f)); break;
    case 1:
      // An establishment with no closing date gets an empty text, which clears the field.
      ValorPorNome(doc, "form:DataEncerramentoAtividade",
                   f.IsNull() ? std::string() : pl::FormatDateTime("dd/mm/yyyy", f.AsDateTime()));
      break;
    case 2: {
      // The column carries the bound pRetificadora parameter, so every establishment of a run
      // gives the same answer: 0 selects the original option, 1 the rectification.
      const bool original = f.AsInteger() == 0;
      if (pl::IWebElement* e = doc.ElementById(original ? "form:indRetificacaoEmpresa:0" : "form:indRetificacaoEmpresa:1")) {
        e->SetAttribute("value", original ? "1" : "2");
        e->SetAttribute("checked", "True");
      }
      ValorPorNome(doc, "form:indRetificacaoEmpresa", original ? "0" : "1");
      break;
    }
    case 3: ValorPorNome(doc, "form:cnpj", Catorze(f)); break;
    case 4: ValorPorNome(doc, "form:razaosocial", Texto(f)); break;
    // The same list is set again by id in DocumentoCompleto, once this fill has ended.
    case 5:
      for (pl::IWebElement* e : doc.ElementsByName("form:selcnae")) {
        e->Click();
        e->SetValue(Texto(f));
      }
      break;
    case 6: ValorPorNome(doc, "form:selnatjur", Texto(f)); break;
    case 7: ValorPorNome(doc, "form:numeroproprietarios", Texto(f)); break;
    case 8: ValorPorNome(doc, "form:porteEmpresa", Texto(f)); break;
    // Only a stored 1 means opting for Simples; null and any other value are sent as "2".
    case 9: ValorPorNome(doc, "form:indOptanteSimples", !f.IsNull() && f.AsInteger() == 1 ? "1" : "2"); break;
    case 10: ValorPorNome(doc, "form:logradouro", Texto(f)); break;
    case 11: ValorPorNome(doc, "form:numero", Texto(f)); break;
    case 12: ValorPorNome(doc, "form:complemento", Texto(f)); break;
    case 13: ValorPorNome(doc, "form:bairro", Texto(f)); break;
    // The state code comes from a LEFT JOIN, so a row whose state is not registered still appears
    // and gives an empty text here.
    case 14:
      for (pl::IWebElement* e : doc.ElementsByName("form:estado")) {
        e->SetValue(SemAcentoMaiusculo(Texto(f)));
        e->Click();
      }
      break;
    // The column holds the municipality code, not its name; DocumentoCompleto writes it again by
    // id.
    case 15: ValorPorNome(doc, "form:cidade", SemAcentoMaiusculo(Texto(f))); break;
    case 16: ValorPorNome(doc, "form:cep", Digitos(Texto(f))); break;
    case 17: ValorPorNome(doc, "form:ddd", Texto(f)); break;
    case 18: ValorPorNome(doc, "form:telefone", Texto(f)); break;
    case 19: ValorPorNome(doc, "form:email", Texto(f)); break;
    case 20: ValorPorNome(doc, "form:cnpjCentralizador", Catorze(f)); break;
    case 21: ValorPorNome(doc, "form:valorContribuicaoPatrimonial", Valor(f)); break;
    case 22: marcar("form:indFilicaoSindicato", !f.IsNull() && f.AsInteger() == 1); break;
    case 23: ValorPorNome(doc, "form:cnpjContribuicaoAssociativa", Catorze(f)); break;
    case 24: ValorPorNome(doc, "form:valorContribuicaoAssociativa", Valor(f)); break;
    case 25: ValorPorNome(doc, "form:cnpjContribuicaoAssistencial", Catorze(f)); break;
    case 26: ValorPorNome(doc, "form:valorContribuicaoAssistencial", Valor(f)); break;
    case 27: ValorPorNome(doc, "form:cnpjContribuicaoConfederativa", Catorze(f)); break;
    case 28: ValorPorNome(doc, "form:valorContribuicaoConfederativa", Valor(f)); break;
    case 29: ValorPorNome(doc, "form:cpfResponsavel", Digitos(Texto(f))); break;
    case 30: ValorPorNome(doc, "form:nomeResponsavel", pl::LimparAcentuacao(Texto(f))); break;
    // The value already arrives as ddmmyyyy text from AbrirConsulta, for example "05031980", so
    // Digitos has no separators to remove.
    case 31: ValorPorNome(doc, "form:dataNascimentoResponsavel", Digitos(Texto(f))); break;
    // One calculation event or more in the base year.
    case 32: marcar("form:ativ_ano", !f.IsNull() && f.AsLargeInt() > 0); break;
    // This case and the next tick their option without reading the column, whose value in the
    // query is a constant 1.
    case 33: marcar("form:indAtividadeanoBase:0", true); break;
    case 34: marcar("form:indFilicaoSindicato:1", true); break;
    default: break;
  }
}

// Serves the same button in two roles. On the first and last pages it only records that the user
// closed the process; on an establishment page it presses the site's own send button. Sending does
// not mark the row: that waits for the receipt in DocumentoCompleto. The result is false only when
// no run is open.
bool TnMoxDPRaisWeb::Finalizar() {
  if (!FFrmWizard || !FcurRais) return false;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int p = w.ActivePageIndex();
  if (p == 0 || p == UltimaPag()) {
    FFormFechado = true;
    return true;
  }
  if (FDocument)
    for (pl::IWebElement* e : FDocument->ElementsByName("form:enviar"))
      if (pl::SameText(e->TagName(), "input")) e->Click();
  // The page stays active after sending, so the user can see the site's answer before moving on.
  AtualizarBotoes();
  return true;
}

}  // namespace staffdesk

// Stands outside the namespace, hence the qualified class name.
PL_REGISTER_CLASS(staffdesk::TnMoxDPRaisWeb);
