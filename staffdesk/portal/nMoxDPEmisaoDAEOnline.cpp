#include "staffdesk/portal/nMoxDPEmisaoDAEOnline.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/brand/CalcAutoFendo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Segredos.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DesktopServices.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/IWebPage.h"
#include "staffdesk/portal/nMoxDPCadastroDomesticoOnline.h"
#include "staffdesk/portal/nMoxDPCadastroNisInternet.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialPortal.h"

using pl::Variant;

namespace staffdesk {

namespace {

constexpr int kTentativasPIN = 25;
const char* const kPrefixoFgts =
    "cphConteudoPrincipal_TabelaVinculacoes_modalEmissaoGuiaPagamento_detalhamentoFGTSEmpregados_"
    "gvDetalhamentoFgtsEmpregados";
const char* const kCampoDataPortal =
    "cphConteudoPrincipal_TabelaVinculacoes_modalEmissaoGuiaPagamento_txtDataAcolhimento_txtBSCaixaTexto";

std::string Competencia(pl::TDateTime compet) { return pl::FormatDateTime("yyyymm", compet); }

pl::TDateTime LerData(const std::string& s) {
  pl::TDateTime d = 0;
  const std::string t = pl::Trim(s);
  if (t.size() != 10 || !pl::TryStrToDateTime(t, d)) return 0;
  return d;
}

// A company name in a file name: what a file name cannot hold becomes "_".
std::string NomeEmArquivo(const std::string& nome) {
  std::string r;
  for (unsigned char c : nome) r += (c < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) ? '_' : static_cast<char>(c);
  return r;
}

}  // namespace

// --- driver ---------------------------------------------------------------------------------

std::string TnSiteEsocial::HostLogin() {
  return pl::nConfig().GetString("eSocialDomesticoHostLogin", "https://login.esocial.gov.br");
}
std::string TnSiteEsocial::HostPortal() {
  return pl::nConfig().GetString("eSocialDomesticoHost", "https://www.esocial.gov.br");
}

TnSiteEsocial::TnSiteEsocial(const TParametrosDAE& parametros, const TDadosEmpresaDAE& empresa,
                             const std::vector<TDadosFunc>* funcionarios, TAviso aviso)
    : FParametros(parametros), FDadosEmpresa(empresa), FListaDadosFunc(funcionarios), FAviso(std::move(aviso)) {
  FInicio = pl::Now();
  // A fresh page per company: no earlier login's cookies.
  FWebBrowser = pl::CriarPaginaWeb();
  FWebBrowser->SetSilent(true);
  FWebBrowser->OnAntesBaixarArquivo = [this](pl::IWebPage&, const std::string& endereco) {
    FBaixouArq = true;
    FArquivoBaixado = endereco;
  };
}

TnSiteEsocial::~TnSiteEsocial() = default;

bool TnSiteEsocial::EhPagina(const std::string& endereco) const { return FWebBrowser->Url() == endereco; }

std::string TnSiteEsocial::ValorPorId(const std::string& id) const {
  pl::IWebDocument* doc = FWebBrowser->Document();
  pl::IWebElement* e = doc ? doc->ElementById(id) : nullptr;
  return e ? e->Value() : std::string();
}

bool TnSiteEsocial::TemClasse(const std::string& classe, const std::string& texto) const {
  pl::IWebDocument* doc = FWebBrowser->Document();
  if (!doc) return false;
  for (pl::IWebElement* e : doc->ElementsByClassName(classe))
    if (texto.empty() || pl::Trim(e->InnerText()) == texto) return true;
  return false;
}

void TnSiteEsocial::AguardarPagina() {
  EsperarPortal(1);
  const auto inicio = std::chrono::steady_clock::now();
  auto minutos = [&] {
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::steady_clock::now() - inicio).count();
  };
  while (!FWebBrowser->Document() && !FBaixouArq && minutos() <= FParametros.TempoIntervalo) {
    FWebBrowser->ProcessarMensagens();
    EsperarPortal(0.1);
  }
  if (!FWebBrowser->Document() && minutos() >= FParametros.TempoIntervalo) throw pl::Exception("Tempo Limite Excedido");
}

void TnSiteEsocial::AguardarCiclos(int n) {
  for (int i = 0; i <= n; ++i) {
    EsperarPortal(1);
    FWebBrowser->ProcessarMensagens();
    if (FBaixouArq) {
      EsperarPortal(2);
      return;
    }
  }
}

void TnSiteEsocial::AguardarDownload() {
  for (int i = 0; i < 6 && !FBaixouArq; ++i) {
    EsperarPortal(1);
    FWebBrowser->ProcessarMensagens();
  }
  if (!FBaixouArq) throw pl::Exception("Não foi possível Emitir o DAE, Tente novamente");
}

void TnSiteEsocial::PreencherCampoSite(const std::string& nome, const std::string& valor) {
  pl::IWebDocument* doc = FWebBrowser->Document();
  if (!doc) return;
  auto lista = doc->ElementsByName(nome);
  pl::IWebElement* e = lista.empty() ? doc->ElementById(nome) : lista.front();
  if (!e) return;
  const std::string tipo = pl::LowerCase(e->GetAttribute("type"));
  if (tipo == "radio" || tipo == "checkbox")
    e->SetChecked(valor == "checked");
  else
    e->SetValue(valor);
}

void TnSiteEsocial::Logar() {
  EsperarPortal(1);
  FTentativas = 0;
  const std::string login = HostLogin() + "/login.aspx";
  if (!EhPagina(login)) return;
  pl::IWebDocument* doc = FWebBrowser->Document();
  if (!FDadosEmpresa.UsaCertificadoDigital) {
    PreencherCampoSite("ContentPlaceHolder1_txtNI", FDadosEmpresa.CPF);
    PreencherCampoSite("ContentPlaceHolder1_txtCodigo", FDadosEmpresa.CodigoAcesso);
    PreencherCampoSite("ContentPlaceHolder1_txtSenha", FDadosEmpresa.Senha);
    if (doc)
      for (pl::IWebElement* e : doc->ElementsByClassName("btn"))
        if (e->Id() == "ContentPlaceHolder1_btnLogin") {
          e->Click();
          break;
        }
    AguardarPagina();
    pl::IWebDocument* d = FWebBrowser->Document();
    pl::IWebElement* erro = d ? d->ElementById("ContentPlaceHolder1_lblErro") : nullptr;
    FLogouSite = !erro || pl::Trim(erro->InnerText()).empty();
  } else {
    EsperarPortal(2);
    if (pl::IWebElement* e = doc ? doc->ElementById("caixa-login-certificado") : nullptr) e->Click();
    EsperarPortal(5);
    FLogouSite = false;
    AguardarPagina();
    pl::TnDesktopServices& servicos = ServicosDesktopPortal();
    bool achou = false;
    if (FDadosEmpresa.TipoCertificado == "2") {
      while (!achou && FTentativas < kTentativasPIN) {
        EsperarPortal(1);
        App = servicos.ProcurarJanelaPIN("#32770", "Introduzir PIN");
        if (App) servicos.MinimizarJanela(App);
        ++FTentativas;
        if (App) {
          achou = true;
          // Into the dialog found only.
          if (servicos.PreencherPIN(App, FDadosEmpresa.Senha)) {
            EsperarPortal(3);
            FLogouSite = true;
          }
        }
      }
    }
    EsperarPortal(10);
    if (EhPagina(login)) {
      if (FTentativas >= kTentativasPIN) FAviso(pl::ntMsgErro, MensagemCertificadoNaoEncontrado());
      EsperarPortal(1);
      if (FTentativas >= kTentativasPIN && !achou) FAviso(pl::ntMsgErro, MensagemSenhaCertificadoNaoPreenchida());
      if (FLogouSite) {
        AppNaoAutenticouCertificado = servicos.ProcurarJanelaPIN("#32770", "Introduzir PIN");
        if (AppNaoAutenticouCertificado) FAviso(pl::ntMsgErro, MensagemCertificadoNaoAutenticado());
      }
    } else if (EhPagina(HostPortal() + "/portal/")) {
      FLogouSite = true;
    }
  }
  AguardarPagina();
}

void TnSiteEsocial::EmitirGuiaNoPrazo() {
  if (FParametros.TipoEmissao != 2) return;
  const std::string endereco =
      HostPortal() + "/portal/FolhaPagamento/EmitirGuia/EmitirGuiaMensal?competencia=" + Competencia(FParametros.Compet);
  FWebBrowser->ProcessarMensagens();
  FWebBrowser->BaixarArquivo(endereco, FDadosEmpresa.NomeArquivo, FParametros.Path);
}

void TnSiteEsocial::LerEmpregadosFgts() {
  EsperarPortal(1);
  pl::IWebDocument* doc = FWebBrowser->Document();
  pl::IWebElement* tabela = doc ? doc->ElementById(kPrefixoFgts) : nullptr;
  if (!tabela) return;
  const std::string html = tabela->InnerHtml();
  const std::string rotulo = std::string(kPrefixoFgts) + "_lblCpfNome_";
  std::size_t p = 0;
  while ((p = html.find("<span id=", p)) != std::string::npos) {
    const std::size_t fimPeca = html.find("<span id=", p + 1);
    const std::string peca = html.substr(p, fimPeca == std::string::npos ? std::string::npos : fimPeca - p);
    p += 1;
    const std::size_t r = peca.find(rotulo);
    if (r == std::string::npos) continue;
    TListaIndexFunc f;
    std::string digitos;
    for (std::size_t i = r + rotulo.size(); i < peca.size() && std::isdigit(static_cast<unsigned char>(peca[i])); ++i)
      digitos += peca[i];
    f.Index = pl::StrToIntDef(digitos, 0);
    const std::size_t ini = peca.find('>');
    if (ini != std::string::npos) {
      std::string texto = peca.substr(ini + 1);
      texto = texto.substr(0, texto.find("</span>"));
      f.CPFFunc = texto.substr(0, 14);
      if (texto.size() > 17) f.NomeFunc = texto.substr(17);
    }
    FListaIndexFunc.push_back(std::move(f));
  }
}

int TnSiteEsocial::PegarIndiceFunc(const std::string& cpf) const {
  const std::string d = pl::LimparStrToInteger(cpf, "0");
  for (const auto& f : FListaIndexFunc)
    if (pl::LimparStrToInteger(f.CPFFunc, "0") == d) return f.Index;
  return -1;
}

void TnSiteEsocial::EmitirGuiaEmAtraso() {
  if (FParametros.TipoEmissao != 1) return;
  try {
    FWebBrowser->Navigate(HostPortal() + "/portal/FolhaPagamento/Remuneracao/EmitirGuiaApuracao?competencia=" +
                          Competencia(FParametros.Compet));
    AguardarPagina();
    FWebBrowser->ExecutarScript(
        "javascript:__doPostBack('ctl00$cphConteudoPrincipal$TabelaVinculacoes$ImageEditarDAE','')");
    AguardarPagina();
    // The portal's payment date; the wait ends at the time index's limit.
    pl::TDateTime dataPortal = 0;
    for (int i = 0; (dataPortal = LerData(ValorPorId(kCampoDataPortal))) == 0; ++i) {
      if (i >= FParametros.TempoIntervalo * 30) throw pl::Exception("Tempo Limite Excedido");
      AguardarCiclos(1);
    }
    if (FParametros.DataPtgo > dataPortal && static_cast<int>(dataPortal) == static_cast<int>(pl::DataAtual()))
      PreencherCampoSite(kCampoDataPortal, pl::FormatDateTime("dd/mm/yyyy", FParametros.DataPtgo));
    else
      FParametros.DataPtgo = dataPortal;
    FWebBrowser->ExecutarScript(
        "javascript:__doPostBack('ctl00$cphConteudoPrincipal$TabelaVinculacoes$modalEmissaoGuiaPagamento$gvPerfilDarf$"
        "ctl06$lnkExibirDetalhamentoFgtsEmpregado','')");
    AguardarPagina();
    LerEmpregadosFgts();
    if (FListaIndexFunc.size() > 1) PreencherCampoSite(std::string(kPrefixoFgts) + "_chkSelecionarTodos", "unchecked");
    AguardarPagina();
    if (FListaDadosFunc)
      for (const TDadosFunc& f : *FListaDadosFunc) {
        const int r = PegarIndiceFunc(f.FCPFFunc);
        if (r != -1) PreencherCampoSite(std::string(kPrefixoFgts) + "_chkPagarFgts_" + std::to_string(r), "checked");
      }
    AguardarPagina();
    int passes = 15;
    FWebBrowser->ExecutarScript(
        "setTimeout(function(){javascript:__doPostBack('ctl00$cphConteudoPrincipal$TabelaVinculacoes$"
        "modalEmissaoGuiaPagamento$btnConfirmar','')}, 5000);");
    if (FParametros.DataPtgo > dataPortal) {
      AguardarCiclos(1);
      for (int i = 0; !TemClasse("modal-content modal-large-previa-guia-pagamento"); ++i) {
        if (i >= FParametros.TempoIntervalo * 30) throw pl::Exception("Tempo Limite Excedido");
        AguardarPagina();
      }
      FWebBrowser->ProcessarMensagens();
      FWebBrowser->ExecutarScript(
          "setTimeout(function(){javascript:__doPostBack('ctl00$cphConteudoPrincipal$TabelaVinculacoes$"
          "modalEmissaoGuiaPagamento$btnConfirmarEmissaoDarf','')}, 25000);");
      passes = 30;
    }
    AguardarCiclos(passes);
    AguardarDownload();
    TemClasse("btn btn-primary", "OK");
  } catch (const std::exception& e) {
    FAviso(pl::ntMsgInformacao, std::string("Houve uma inconsistência ao tentar ler o arquivo : ") + e.what());
  }
}

void TnSiteEsocial::Executar() {
  FWebBrowser->Navigate(HostLogin() + "/login.aspx");
  AguardarPagina();
  Logar();
  if (!FLogouSite) pl::Abort();
  AguardarPagina();
  EmitirGuiaNoPrazo();
  EmitirGuiaEmAtraso();
}

// --- screen -----------------------------------------------------------------------------------

TnEnvioFendoDAE& UltimoEnvioFendoDAE() {
  static TnEnvioFendoDAE e;
  return e;
}

const pl::ParamItemDef TnMoxDPEmisaoDAEOnline::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true},
    {.Alias = "pTipoEmissao",
     .Caption = "Emissão",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Atraso=1;Prazo=2",
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DicDataMesAno", .Requerid = true},
    {.Alias = "pDataPagto", .Caption = "Data Pagamento", .Dicionario = "DicData", .Requerid = true},
    {.Alias = "pDiretorio", .Caption = "Nome da Pasta", .Dicionario = "DicDiretorio", .Requerid = true},
};

std::span<const pl::ParamItemDef> TnMoxDPEmisaoDAEOnline::FormParams() const { return Form; }

void TnMoxDPEmisaoDAEOnline::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\115 eSocial";
  a.SetCaption("Emissão DAE on-line");
  a.MenuIndex = 50;
}

void TnMoxDPEmisaoDAEOnline::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  GetForm().Caption = "Emissão DAE on-line";
  SetNaoCriarTrans(true);
}

void TnMoxDPEmisaoDAEOnline::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.CriarToolButton("actAlterarIndiceTempo", "Multiplicador de Tempo", 113, [this] { AlterarIndiceTempo(); });
  pl::TnToolButton& fendo = form.CriarToolButton("actEnviarParaFendo", "Enviar para Fendo", 258,
                                                 [this] { EnviarParaFendo(); }, "Ctrl+I");
  fendo.Enabled = false;
}

void TnMoxDPEmisaoDAEOnline::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  pl::TnDMDovodOroza::npqDovodOrozaParamChange(item);
  if (pl::SameText(item.Alias, "pTipoEmissao")) {
    const int tipo = pl::StrToIntDef(pl::Trim(Param("pTipoEmissao")), 1);
    EdEnabledField("pDataPagto", tipo == 1);
    EdRequiredField("pDataPagto", tipo == 1);
    SetControlValues("pDataPagto", tipo == 1 ? pl::DateToStr(pl::DataAtual()) : std::string());
  } else if (pl::SameText(item.Alias, "pCompet") && pl::Trim(Param("pTipoEmissao")) == "2") {
    pl::TDateTime c = 0;
    if (pl::TryStrToDateTime("01/" + pl::Trim(Param("pCompet")), c))
      SetControlValues("pDataPagto", pl::DateToStr(pl::IncMonth(c, 1) + 6));
  }
}

int TnMoxDPEmisaoDAEOnline::LerIndiceTempo() {
  auto ini = pl::CriarINIProdutoCfg();
  return ini ? ini->ReadInteger("DAE", "IndiceTempo", 2) : 2;
}

void TnMoxDPEmisaoDAEOnline::AlterarIndiceTempo() {
  auto ini = pl::CriarINIProdutoCfg();
  if (!ini) return;
  const std::string v = pl::nInputBox("Índice de tempo", "Ajuste de tempo entre comandos",
                                      std::to_string(ini->ReadInteger("DAE", "IndiceTempo", 2)));
  ini->WriteInteger("DAE", "IndiceTempo", pl::StrToIntDef(pl::Trim(v), 2));
}

std::string TnMoxDPEmisaoDAEOnline::MontarNomeArquivo(int codigo, const std::string& nome, pl::TDateTime compet,
                                                      pl::TDateTime hora) {
  return "GuiaPagamento_DAE_" + std::to_string(codigo) + "_" + NomeEmArquivo(nome) + "_" +
         pl::FormatDateTime("mmyyyy", compet) + pl::FormatDateTime("hhnnss", hora) + ".pdf";
}

void TnMoxDPEmisaoDAEOnline::LerParametros() {
  FEmpresa = pl::Trim(Param("pCodigoEmpresa"));
  FFuncionario = pl::Trim(Param("pCodigoFuncContr"));
  FDiretorio = pl::Trim(Param("pDiretorio"));
  FTipoEmissao = static_cast<std::uint8_t>(pl::StrToIntDef(pl::Trim(Param("pTipoEmissao")), 2));
  FCompet = Item("pCompet").GetAsDate();
  FDataPagto = FTipoEmissao == 1 ? Item("pDataPagto").GetAsDate() : 0;
  FTempoIntervalo = LerIndiceTempo();
  const pl::TDateTime hoje = pl::DataAtual();
  if (FTipoEmissao == 1 && static_cast<int>(FDataPagto) == static_cast<int>(hoje) && FFuncionario.empty())
    FTipoEmissao = 2;
  if (FDataPagto != 0 && static_cast<int>(hoje) > static_cast<int>(FDataPagto))
    throw pl::Exception("A Data de Pagamento deve ser maior ou igual a data atual.");
  const int dia = FDataPagto != 0 ? pl::DayOfWeek(FDataPagto) : 0;
  if ((dia == 1 || dia == 7) && pl::Trim(Param("pTipoEmissao")) == "1")
    throw pl::Exception("A Data de Pagamento deve ser em um dia util.");
  FListaArqGerado.clear();
}

void TnMoxDPEmisaoDAEOnline::PreencherParametrosSite() {
  const std::string sep(1, std::filesystem::path::preferred_separator);
  FParametros.Path = FDiretorio;
  if (FParametros.Path.empty() || (FParametros.Path.back() != '/' && FParametros.Path.back() != '\\'))
    FParametros.Path += sep;
  FParametros.DataPtgo = FDataPagto;
  FParametros.Compet = FCompet;
  FParametros.TipoEmissao = FTipoEmissao;
  FParametros.TempoIntervalo = FTempoIntervalo;
}

void TnMoxDPEmisaoDAEOnline::AbrirCursores() {
  FCurEmpresa = pl::ExecutarSQL(pl::Format(
      "Select E.Codigoempresa,  E.Nomeempresa,  ES.CpfEmpregador,  ES.nome,  ES.CodigoAcesso,  ES.Senha,  "
      "ES.UsaCertificado,  ES.TipoCertificado,  Est.InscrFederal  from Empresa E  join EsocialCfgSite ES  on  "
      "ES.codigoempresa = E.CodigoEmpresa join Estab Est on Est.CodigoEmpresa = E.CodigoEmpresa and Est.codigoEstab "
      "= 1 where 1 = 1 %s order by E.Codigoempresa ",
      {Variant(pl::FilterInterval("E.CodigoEmpresa", FEmpresa))}));
  const std::string filtro = pl::FilterInterval("F.CodigoEmpresa", FEmpresa) +
                             pl::FilterInterval("F.CODIGOFUNCCONTR", FFuncionario);
  FCurContrato = pl::ExecutarSQL(
      pl::Format("select F.CodigoEmpresa, FP.NomeFunc, F.CodigoFuncContr, FP.CPFFunc from FuncContrato F join "
                 "FuncLocal FL   on FL.CodigoEmpresa = F.CodigoEmpresa  and FL.CodigoFuncContr = F.CodigoFuncContr "
                 "join Estab Est   on Est.CodigoEmpresa = FL.CodigoEmpresa and Est.CodigoEstab = FL.CodigoEstab join "
                 "FuncPessoa FP on FP.Codigofuncpessoa = F.Codigofuncpessoa where F.Categoria = '06' and (F.DataDem "
                 "is null  or F.DataDem >= :pDataInicial)  and FL.DataTransf = (select max(FLs.DataTransf)  from "
                 "FuncLocal FLs  where FLs.CodigoEmpresa = F.CodigoEmpresa  and FLs.CodigoFuncContr = "
                 "F.CodigoFuncContr  and FLs.DataTransf <= :pDataFinal)  %s order by F.Codigoempresa,  FP.NomeFunc, "
                 " F.CodigoFuncContr ",
                 {Variant(filtro)}),
      pl::VarArrayOf({Variant::FromDate(FCompet), Variant::FromDate(pl::EndOfTheMonth(FCompet))}));
}

void TnMoxDPEmisaoDAEOnline::CarregarDadosEmpresas() {
  const pl::TDateTime hora = pl::Now();
  for (FCurEmpresa->First(); !FCurEmpresa->Eof(); FCurEmpresa->Next()) {
    TDadosEmpresaDAE e;
    e.CodigoEmpresa = FCurEmpresa->Fields(0)->AsInteger();
    e.Nomeempresa = FCurEmpresa->Fields(1)->AsString();
    e.CPF = FCurEmpresa->Fields(2)->AsString();
    e.CodigoAcesso = FCurEmpresa->Fields(4)->AsString();
    e.Senha = pl::DecifrarSegredo(FCurEmpresa->Fields(5)->AsString(), "ESOCIALCFGSITE (empresa " +
                                                                          std::to_string(e.CodigoEmpresa) +
                                                                          ", CPF do empregador " + e.CPF + ")");
    e.UsaCertificadoDigital = pl::Trim(FCurEmpresa->Fields(6)->AsString()) == "1";
    e.TipoCertificado = pl::Trim(FCurEmpresa->Fields(7)->AsString());
    e.InscrFederal = FCurEmpresa->Fields(8)->AsString();
    e.NomeArquivo = MontarNomeArquivo(e.CodigoEmpresa, e.Nomeempresa, FCompet, hora);
    std::vector<TDadosFunc> funcs;
    for (FCurContrato->First(); !FCurContrato->Eof(); FCurContrato->Next())
      if (FCurContrato->Fields(0)->AsInteger() == e.CodigoEmpresa)
        funcs.push_back({FCurContrato->Fields(2)->AsInteger(), FCurContrato->Fields(1)->AsString(),
                         FCurContrato->Fields(3)->AsString()});
    FDicDados.emplace_back(std::move(e), std::move(funcs));
  }
}

void TnMoxDPEmisaoDAEOnline::ProcessarEmpresa(const TDadosEmpresaDAE& empresa, const std::vector<TDadosFunc>& funcs) {
  try {
    TnSiteEsocial site(FParametros, empresa, &funcs, [this](int tipo, const std::string& t) { MsgTree(tipo, t); });
    const pl::TDateTime inicio = pl::Now();
    site.Executar();
    const std::string arquivo = FParametros.Path + empresa.NomeArquivo;
    if (FTipoEmissao == 2 && std::filesystem::exists(arquivo)) {
      FListaArqGerado.push_back({empresa.CodigoEmpresa, empresa.Nomeempresa, empresa.InscrFederal, arquivo});
    } else if (FTipoEmissao == 1 && site.BaixouArq()) {
      // The guide of this company: the PDF that arrived in the folder during
      // its own download, never another company's.
      std::string proprio;
      std::filesystem::file_time_type maior = std::filesystem::file_time_type::min();
      std::error_code ec;
      const auto corte = std::filesystem::file_time_type::clock::now() -
                         std::chrono::seconds(static_cast<long long>((pl::Now() - inicio) * 86400.0) + 1);
      for (const auto& f : std::filesystem::directory_iterator(FParametros.Path, ec)) {
        if (!f.is_regular_file() || pl::LowerCase(f.path().extension().string()) != ".pdf") continue;
        const auto t = f.last_write_time(ec);
        if (t >= corte && t >= maior) {
          bool jaDeOutra = std::any_of(FListaArqGerado.begin(), FListaArqGerado.end(),
                                       [&](const TRecordArq& r) { return r.FileName == f.path().string(); });
          if (!jaDeOutra) {
            maior = t;
            proprio = f.path().string();
          }
        }
      }
      FListaArqGerado.push_back({empresa.CodigoEmpresa, empresa.Nomeempresa, empresa.InscrFederal, proprio});
    }
  } catch (const std::exception&) {
    throw pl::Exception(
        "Não foi possível salvar a Guia de recolhimento. \r\nVerifique se o site do eSocial está funcionando "
        "corretamente.");
  }
}

void TnMoxDPEmisaoDAEOnline::Executar() {
  LimparMsgTreeLista();
  pl::TnDMDovodOroza::Executar();
  LerParametros();
  FDicDados.clear();
  PreencherParametrosSite();
  try {
    try {
      AbrirCursores();
      CarregarDadosEmpresas();
    } catch (...) {
      FCurEmpresa.reset();
      FCurContrato.reset();
      throw;
    }
    FCurEmpresa.reset();
    FCurContrato.reset();
    for (const auto& [empresa, funcs] : FDicDados) ProcessarEmpresa(empresa, funcs);
  } catch (...) {
    FDicDados.clear();
    throw;
  }
  FDicDados.clear();
  const pl::TnNoMsg raiz = MsgTree(pl::ntMsgInformacao, "Relação dos Arquivos baixados:");
  for (const TRecordArq& r : FListaArqGerado) {
    const pl::TnNoMsg no =
        MsgTree(pl::ntMsgInformacao, pl::PreencherEsquerda(std::to_string(r.CodigoEmpresa), 6, "0") + " " + r.NomeEmpresa, raiz);
    if (FTipoEmissao == 2) {
      MsgTree(pl::ntMsgInformacao, r.FileName, no);
      try {
        ServicosDesktopPortal().AbrirArquivo(r.FileName);
      } catch (const pl::ERecursoIndisponivel&) {
        // No desktop shell here: the guide stays in the folder, listed.
      }
    } else {
      MsgTree(pl::ntMsgInformacao, "Verifique no Diretório " + FParametros.Path, no);
    }
  }
  if (pl::TnToolButton* b = GetForm().Botao("actEnviarParaFendo")) b->Enabled = !FListaArqGerado.empty();
}

void TnMoxDPEmisaoDAEOnline::EnviarParaFendo() {
  TnEnvioFendoDAE envio;
  for (const TRecordArq& r : FListaArqGerado) {
    // A company without its own file is not sent.
    if (r.FileName.empty()) continue;
    envio.Inscricoes += r.InscrFederal + "{__Separador__}";
    envio.Arquivos += r.FileName + "{__Separador__}";
    pl::TnClientDataSet ds;
    for (const char* c : {"CODIGOEMPRESA", "ETAPA", "NOMERELATORIO", "CODIGOFUNCCONTR", "ARQUIVO"})
      ds.AddField(c, std::string_view(c) == "CODIGOEMPRESA" ? pl::ftInteger : pl::ftString, 500);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA")->SetAsInteger(r.CodigoEmpresa);
    ds.FieldByName("NOMERELATORIO")->SetAsString("DAE");
    ds.FieldByName("ARQUIVO")->SetAsString(r.FileName);
    ds.Post();
    // Nothing leaves the machine without a sender: the guide stays in the
    // folder, named for the clerk to hand over, and the run ends in error.
    pl::IEnvioPortal* portal = pl::ControleArquivosCalcAutoFendo().Envio();
    if (portal == nullptr) {
      MsgTree(pl::ntMsgErro, std::string(pl::kPortalNaoConfigurado) + ": " + r.FileName);
      continue;
    }
    pl::TnRespostaPortal resposta;
    try {
      resposta = portal->Enviar(ds);
    } catch (const std::exception& e) {
      MsgTree(pl::ntMsgErro, "Erro ao enviar o arquivo " + r.FileName + ": " + e.what());
      continue;
    }
    if (!resposta.Aceito) {
      MsgTree(pl::ntMsgErro, "Arquivo não aceito pelo portal: " + r.FileName +
                                 (resposta.Mensagem.empty() ? "" : ": " + resposta.Mensagem));
      continue;
    }
    MsgTree(pl::ntMsgConfirmacao,
            "Arquivo enviado: " + r.FileName + (resposta.Mensagem.empty() ? "" : " (" + resposta.Mensagem + ")"));
    ++envio.Envios;
  }
  UltimoEnvioFendoDAE() = envio;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPEmisaoDAEOnline);
