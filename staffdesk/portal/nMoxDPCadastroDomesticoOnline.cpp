#include "staffdesk/portal/nMoxDPCadastroDomesticoOnline.h"

#include <map>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Segredos.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DesktopServices.h"
#include "platform/ui/IWebPage.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/portal/nMoxDPCadastroNisInternet.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialPortal.h"
#include "wagebase/shared-rules/nFrmWizard.h"

using pl::Variant;
using K = pl::TJvWizardButtonKind;

namespace staffdesk {

namespace {

constexpr int kTentativasPIN = 25;

const char* const kMsgSenha =
    "A senha do certificado não pode ser vazia ou menor que 4 caracteres. Efetue a correção em: Configurações > "
    "eSocial > Código Acesso Domésticos.\rProcessamento Abortado.";
const char* const kMsgNavegador =
    "Atualize o navegador Internet Explorer para prosseguir!\rMensagem: Sr. Empregador, a versão deste Navegador está "
    "desatualizada. Por favor, atualize-a para continuar.";
const char* const kMsgDependentes =
    "Atenção, a partir deste ponto não será projetado os dados do empregado, sendo assim, deverá ocorrer a "
    "intervenção manual por parte do usuário do sistema, para a conclusão do processo.";
const char* const kConsulte =
    "-Consulte seus certificados no navegador Internet Explorer >  Opções da internet > Conteúdo > Certificados e "
    "certifique-se que o certificado do eSocial esteja instalado corretamente ou ainda, se a validade do mesmo esteja "
    "no prazo.\r";

std::string EnderecoPublico() { return pl::nConfig().GetString("eSocialDomesticoEnderecoPublico", "https://login.esocial.gov.br"); }

}  // namespace

std::string MensagemCertificadoNaoEncontrado() {
  return std::string("O sistema não consegiu encontrar o certificado. Impossível continuar. Sugerimos que as "
                     "seguintes informações sejam conferidas:\r") +
         kConsulte + "-Caso o certificado esteja instalado corretamente, Teste seu certificado acessando o site: " +
         EnderecoPublico() + " e faça o processo de login com o certificado manualmente.";
}
std::string MensagemCertificadoNaoAutenticado() {
  return std::string("O sistema não consegiu autenticar o certificado. Impossível continuar. Sugerimos que as "
                     "seguintes informações sejam conferidas:\r") +
         kConsulte +
         "-Verifique se a senha do certificado está correta, para isso acesse: Configurações > eSocial > Código acesso "
         "Domésticos.\r-Caso todas as alternativas acima estejam corretas, Teste seu certificado acessando o site: " +
         EnderecoPublico() + " e faça o processo de login manualmente.\r\rAviso\rFalhas repetidas de logon podem "
         "bloquear o token!";
}
std::string MensagemSenhaCertificadoNaoPreenchida() {
  return
    "O sistema não consegiu preencher a senha do certificado, certifique-se que o mesmo esteja instalado "
    "corretamente. \rConsulte seus certificados no navegador Internet Explorer >  Opções da internet > Conteúdo > "
    "Certificados";
}

namespace {

// Short column names and the portal's element ids.
const std::map<std::string, std::string>& Abreviacoes() {
  static const std::map<std::string, std::string> m = {
      {"ENDERECORESIDENCIALBR_NUME", "ENDERECORESIDENCIALBR_NUMEROLOGRADOURO"},
      {"ENDERECORESIDENCIALBR_COMP", "EnderecoResidencialBR_Complemento"},
      {"ENDERECORESIDENCIALBR_BAIR", "EnderecoResidencialBR_Bairro"},
      {"ENDERECORESIDENCIALBR_TIPOL", "EnderecoResidencialBR_TipoLogradouro"},
      {"ENDERECORESIDENCIALBR_DESC", "EnderecoResidencialBR_DescricaoLogradouro"},
      {"ENDERECORESIDENCIALBR_CO", "EnderecoResidencialBR_CodigoMunicipio"},
  };
  return m;
}

}  // namespace

const pl::ParamItemDef TnMoxDPCadastroDomesticoOnline::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "pUsuarioAcesso",
     .Caption = "Usuário eSocial",
     .Dicionario = "CONSULTAESOCIALCFGSITE",
     .Hint = "Informe o usuário de acesso ao site do eSocial",
     .Requerid = true},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato do Empregado", .Dicionario = "CodigoFuncContr", .Requerid = true},
};

TnMoxDPCadastroDomesticoOnline::TnMoxDPCadastroDomesticoOnline() = default;
TnMoxDPCadastroDomesticoOnline::~TnMoxDPCadastroDomesticoOnline() = default;

std::span<const pl::ParamItemDef> TnMoxDPCadastroDomesticoOnline::FormParams() const { return Form; }

void TnMoxDPCadastroDomesticoOnline::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                      const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\115 eSocial";
  a.SetCaption("Cadastramento Doméstico on-line");
  a.MenuIndex = 40;
}

std::string TnMoxDPCadastroDomesticoOnline::HostLogin() {
  return pl::nConfig().GetString("eSocialDomesticoHostLogin", "https://login.esocial.gov.br");
}
std::string TnMoxDPCadastroDomesticoOnline::HostPortal() {
  return pl::nConfig().GetString("eSocialDomesticoHost", "https://www.esocial.gov.br");
}

void TnMoxDPCadastroDomesticoOnline::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  GetForm().Caption = "Cadastramento Domésticos on-line";
  // Writes nothing to the database.
  SetNaoCriarTrans(true);
}

void TnMoxDPCadastroDomesticoOnline::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetTemAlteracao(false);
  FTabParam = CriarTab("Wizard");
  FFrmWizard = std::make_unique<TnFrmWizard>(this);
  FFrmWizard->JvWizardRouteMapSteps.Width = 210;
}

void TnMoxDPCadastroDomesticoOnline::DataModuleDestroy() {
  FWebBrowser.reset();
  FFormWeb.reset();
  FcurDadosFuncEsocial.reset();
  FFrmWizard.reset();
  pl::TnDMDovodOrozaTab::DataModuleDestroy();
}

void TnMoxDPCadastroDomesticoOnline::Mensagem(int tipo, const std::string& texto) { MsgTree(tipo, texto); }

void TnMoxDPCadastroDomesticoOnline::Voltar(int tipo, const std::string& texto) {
  Mensagem(tipo, texto);
  FAbaAtiva = 0;
  GetProgresso().Esconder();
}

void TnMoxDPCadastroDomesticoOnline::CarregarParametros() {
  FMostarMsg = true;
  FParametros = {};
  FParametros.CodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
  FParametros.CPF = pl::Trim(Param("pUsuarioAcesso"));
  FParametros.CodigoFuncContr = pl::StrToIntDef(pl::Trim(Param("pCodigoFuncContr")), 0);
  const std::string condicao = "CodigoEmpresa = " + pl::InteiroParaSQL(pl::StrToIntDef(FParametros.CodigoEmpresa, 0)) +
                               " AND CPFEMPREGADOR = " + pl::ValorParaSQL(Variant(FParametros.CPF), pl::kTipoCampoTexto);
  const Variant v = pl::TnDMSQLDataSet().PegarValorCampo("ESOCIALCFGSITE", "SENHA, CODIGOACESSO", condicao);
  if (v.IsArray()) {
    FParametros.Senha = pl::DecifrarSegredo(pl::VarToStr(v[0]), "ESOCIALCFGSITE (empresa " + FParametros.CodigoEmpresa +
                                                                   ", CPF do empregador " + FParametros.CPF + ")");
    FParametros.CodigoAcesso = pl::DecifrarSegredo(pl::VarToStr(v[1]), "ESOCIALCFGSITE (empresa " +
                                                                          FParametros.CodigoEmpresa +
                                                                          ", CPF do empregador " + FParametros.CPF +
                                                                          ", código de acesso)");
  }
  FParametros.UsaCertificadoDigital =
      pl::VarToStr(pl::TnDMSQLDataSet().PegarValorCampo("ESOCIALCFGSITE", "USACERTIFICADO", condicao)) == "1";
  FParametros.TipoCertificado =
      pl::VarToStr(pl::TnDMSQLDataSet().PegarValorCampo("ESOCIALCFGSITE", "TIPOCERTIFICADO", condicao));
  if (pl::Trim(FParametros.Senha).empty() || FParametros.Senha.size() < 4) {
    Voltar(pl::ntMsgAviso, kMsgSenha);
    pl::Abort();
  }
}

void TnMoxDPCadastroDomesticoOnline::Executar() {
  CarregarParametros();
  if (FAbaAtiva == 1) return;
  FWebBrowser.reset();
  FClicouEmLogar = FClicouEmContinuar = FPreencheuDependentes = FLogouSite = false;
  FPreencheuIdentificacao = FPreencheuDadosPessoais = FPreencheuEnderecoResidencia = FCorrigiuCadastro = false;
  FTentativas = 0;
  App = AppNaoAutenticouCertificado = 0;
  // The page factory gives a fresh engine per page: no earlier login's cookies.
  pl::TnDMDovodOrozaTab::Executar();
  FMudouParaPagCadastramento = FMudouParaPagCadastramentoEmp = false;
  GetProgresso().MostrarTexto(nullptr, "Aguarde carregando...");
  FFormWeb = std::make_unique<pl::TnFrm>();
  FPagCompleta = false;
  FFrmWizard = std::make_unique<TnFrmWizard>(this);
  FFrmWizard->JvWizardRouteMapSteps.Width = 210;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  for (K k : {K::bkNext, K::bkBack, K::bkFinish}) w.Botao(k).Width = 140;
  pl::TJvWizardInteriorPage& pg =
      FFrmWizard->InsertInNewPage(nullptr,
                                  std::make_shared<TnItem>("Web", "Bem vindo ao processo de cadastramento de doméstico",
                                                           "Este processo irá lhe auxiliar a preencher o cadastro "
                                                           "diretamente no Site"),
                                  {K::bkNext, K::bkFinish}, {K::bkNext, K::bkFinish});
  pg.Embutir(FFormWeb.get());
  w.Botao(K::bkBack).Caption = "Empresa Anterior";
  w.Botao(K::bkNext).Caption = "Próximo empregado";
  w.Botao(K::bkFinish).Caption = "Próximo";
  pg.EnabledButtons.Excluir(K::bkNext);
  w.OnFinishButtonClick = [this](pl::TnJvWizard&) { ClicarPorClasseETexto("btn btn-info btn-proximo pull-right", "Próximo"); };
  FAbaAtiva = 1;
  PreparaCursor();
  CriarNavegador();
}

void TnMoxDPCadastroDomesticoOnline::PreparaCursor() {
  const std::string filtro = pl::FilterInterval("FC.CodigoEmpresa", FParametros.CodigoEmpresa) +
                             pl::FilterInterval("FC.CODIGOFUNCCONTR", std::to_string(FParametros.CodigoFuncContr));
  FcurDadosFuncEsocial = pl::ExecutarSQL(pl::Format(pl::PegarSQL("DadosFuncDomesticoEsocial"), {Variant(filtro)}));
}

void TnMoxDPCadastroDomesticoOnline::CriarNavegador() {
  GetProgresso().Mostrar();
  FWebBrowser.reset();
  FWebBrowser = pl::CriarPaginaWeb();
  FAutomatizando = true;
  FWebBrowser->OnDocumentComplete = [this](pl::IWebPage&) { DocumentComplete(); };
  FWebBrowser->OnProgressChange = [this](pl::IWebPage&, long p, long m) { ProgressChange(p, m); };
  FWebBrowser->Navigate(HostLogin() + "/login.aspx");
}

void TnMoxDPCadastroDomesticoOnline::PararAutomacao() {
  FAutomatizando = false;
  if (!FWebBrowser) return;
  FWebBrowser->OnDocumentComplete = nullptr;
  FWebBrowser->OnProgressChange = nullptr;
}

bool TnMoxDPCadastroDomesticoOnline::EhPagina(const std::string& caminho, bool login) const {
  return FWebBrowser && FWebBrowser->Url() == (login ? HostLogin() : HostPortal()) + caminho;
}

pl::IWebElement* TnMoxDPCadastroDomesticoOnline::ElementoPorId(const std::string& id) const {
  pl::IWebDocument* doc = FWebBrowser ? FWebBrowser->Document() : nullptr;
  if (!doc) return nullptr;
  if (pl::IWebElement* e = doc->ElementById(id)) return e;
  for (const char* tag : {"input", "select", "textarea"})
    for (pl::IWebElement* e : doc->ElementsByTagName(tag))
      if (pl::SameText(e->Id(), id)) return e;
  return nullptr;
}

bool TnMoxDPCadastroDomesticoOnline::TextoPorClasse(const std::string& classe, const std::string& texto) const {
  pl::IWebDocument* doc = FWebBrowser ? FWebBrowser->Document() : nullptr;
  if (!doc) return false;
  for (pl::IWebElement* e : doc->ElementsByClassName(classe))
    if (e->InnerText().find(texto) != std::string::npos) return true;
  return false;
}

void TnMoxDPCadastroDomesticoOnline::ClicarPorClasseETexto(const std::string& classe, const std::string& texto) {
  pl::IWebDocument* doc = FWebBrowser ? FWebBrowser->Document() : nullptr;
  if (!doc) return;
  for (pl::IWebElement* e : doc->ElementsByClassName(classe))
    if (pl::Trim(e->InnerText()) == texto) {
      e->Click();
      return;
    }
}

void TnMoxDPCadastroDomesticoOnline::ClicarPorClasseEId(const std::string& classe, const std::string& id) {
  pl::IWebDocument* doc = FWebBrowser ? FWebBrowser->Document() : nullptr;
  if (!doc) return;
  for (pl::IWebElement* e : doc->ElementsByClassName(classe))
    if (e->Id() == id) {
      e->Click();
      return;
    }
}

void TnMoxDPCadastroDomesticoOnline::PreencherCampo(const std::string& nome, const std::string& valor) {
  pl::IWebDocument* doc = FWebBrowser ? FWebBrowser->Document() : nullptr;
  if (!doc) return;
  const auto lista = doc->ElementsByName(nome);
  if (lista.empty()) return;
  pl::IWebElement* e = lista.front();
  const std::string tag = pl::UpperCase(e->TagName());
  if (tag == "INPUT") {
    const std::string tipo = pl::LowerCase(e->GetAttribute("type"));
    if (tipo == "radio" || tipo == "checkbox")
      e->SetChecked(valor == "checked");
    else
      e->SetValue(valor);
  } else if (tag == "SELECT" || tag == "TEXTAREA") {
    e->SetValue(valor);
  }
}

void TnMoxDPCadastroDomesticoOnline::DocumentComplete() {
  if (!EhPagina("/login.aspx", true)) return;
  GetProgresso().MostrarTexto(nullptr, "Aguarde carregando página...");
  EsperarPortal(1);
  if (!FParametros.UsaCertificadoDigital && !FClicouEmLogar) {
    FWebBrowser->SetSilent(true);
    PreencherCampo("ContentPlaceHolder1_txtNI", FParametros.CPF);
    PreencherCampo("ContentPlaceHolder1_txtCodigo", FParametros.CodigoAcesso);
    PreencherCampo("ContentPlaceHolder1_txtSenha", FParametros.Senha);
    EsperarPortal(1);
    FClicouEmLogar = true;
    ClicarPorClasseEId("btn", "ContentPlaceHolder1_btnLogin");
    EsperarPortal(1);
    return;
  }
  if (FClicouEmLogar) return;
  GetProgresso().MostrarTexto(nullptr, "Procurando certificado digital...");
  FClicouEmLogar = true;
  if (pl::IWebElement* e = ElementoPorId("caixa-login-certificado")) e->Click();
  FLogouSite = true;
  if (FParametros.TipoCertificado != "2") return;
  pl::TnDesktopServices& servicos = ServicosDesktopPortal();
  bool achou = false;
  while (!achou && FTentativas < kTentativasPIN) {
    App = servicos.ProcurarJanelaPIN("#32770", "Introduzir PIN");
    if (App) servicos.MinimizarJanela(App);
    ++FTentativas;
    GetProgresso().MostrarTexto(nullptr, "Aguarde, Procurando o certificado e Preenchendo a senha, tentativa " +
                                             std::to_string(FTentativas) + " de 25.");
    if (App) {
      achou = true;
      // Into the dialog found only: a dialog gone by now gets nothing.
      if (!servicos.PreencherPIN(App, FParametros.Senha)) {
        App = 0;
        break;
      }
      GetProgresso().MostrarTexto(nullptr, "Preenchimento da senha efetuado com sucesso ");
      EsperarPortal(1);
      GetProgresso().MostrarTexto(nullptr, "Aguarde, Autenticando usuário e senha...");
      EsperarPortal(3);
      FLogouSite = true;
    } else {
      if (FTentativas == kTentativasPIN) Voltar(pl::ntMsgErro, MensagemCertificadoNaoEncontrado());
      EsperarPortal(1);
    }
  }
  AppNaoAutenticouCertificado = servicos.ProcurarJanelaPIN("#32770", "Introduzir PIN");
  if (AppNaoAutenticouCertificado && achou) Voltar(pl::ntMsgErro, MensagemCertificadoNaoAutenticado());
  if (!App) {
    if (FTentativas == kTentativasPIN && !achou)
      Voltar(pl::ntMsgErro, MensagemSenhaCertificadoNaoPreenchida());
    else if (achou)
      Voltar(pl::ntMsgErro, MensagemSenhaCertificadoNaoPreenchida());  // the dialog went away before the PIN
  }
}

void TnMoxDPCadastroDomesticoOnline::ProgressChange(long progresso, long maximo) {
  if (progresso != 0 || maximo != 0 || !FWebBrowser || !FWebBrowser->Document()) return;
  pl::IWebElement* erro = ElementoPorId("ContentPlaceHolder1_lblErro");
  const std::string textoErro = erro ? pl::Trim(erro->InnerText()) : std::string();
  if (EhPagina("/login.aspx", true) && !FParametros.UsaCertificadoDigital) FLogouSite = textoErro.empty();
  if (EhPagina("/login.aspx", true) && !textoErro.empty() && FClicouEmLogar) {
    PararAutomacao();
    Voltar(pl::ntMsgErro, "O sistema não consegiu logar no site. Impossível prosseguir.\rMensagem: " + textoErro);
    return;
  }
  if (EhPagina("/portal/")) {
    GetProgresso().MostrarTexto(nullptr, "Aguarde carregando...");
    FMudouParaPagCadastramento = true;
    FWebBrowser->Navigate(HostPortal() + "/portal/Empregado/Consulta?origem=ADMISSAO");
  } else if (EhPagina("/portal/Empregado/Consulta?origem=ADMISSAO")) {
    if (TextoPorClasse("container-fluid", "Sr. Empregador, a versão deste Navegador está desatualizada. Por favor, "
                                          "atualize-a para continuar:")) {
      PararAutomacao();
      Mensagem(pl::ntMsgErro, kMsgNavegador);
      GetProgresso().Esconder();
      return;
    }
    auto porNome = [this](const char* coluna) {
      return FcurDadosFuncEsocial ? FcurDadosFuncEsocial->FieldByName(coluna)->AsString() : std::string();
    };
    FWebBrowser->ExecutarScript("AbrirModalAdmissao();");
    PreencherCampo("cpf", porNome("CPF"));
    PreencherCampo("dataNascimento", porNome("DATANASC"));
    PreencherCampo("dataAdmissao", porNome("DATAADMISSAO"));
    FWebBrowser->ExecutarScript("PreencheTelaDataAdmissao();");
    EsperarPortal(2);
    PreencherCampo("dataAdmissao", porNome("DATAADMISSAO"));
    EsperarPortal(1);
    PreencherCampo("dataAdmissao", porNome("DATAADMISSAO"));
    FClicouEmContinuar = true;
    ClicarPorClasseEId("btn btn-primary", "btnContinuarDataAdmissao");
  } else if (EhPagina("/portal/Admissao/Identificacao") && !FPreencheuIdentificacao) {
    PreencherPag(1);
    ClicarPorClasseETexto("btn btn-info btn-proximo pull-right", "Próximo");
  } else if (EhPagina("/portal/Admissao/DadosPessoais") && !FPreencheuDadosPessoais) {
    PreencherPag(2);
    ClicarPorClasseETexto("btn btn-info btn-proximo pull-right", "Próximo");
  } else if (EhPagina("/portal/Admissao/EnderecoResidencial") && !FPreencheuEnderecoResidencia) {
    PreencherPag(3);
    ClicarPorClasseETexto("btn btn-info btn-proximo pull-right", "Próximo");
    GetProgresso().Esconder();
  } else if (EhPagina("/portal/Admissao/Dependente")) {
    PararAutomacao();
    Mensagem(pl::ntMsgInformacao, kMsgDependentes);
  } else if (EhPagina("/portal/Empregador/Cadastro") && !FCorrigiuCadastro) {
    CarregarDadosEmpregador();
    if (TextoPorClasse("alert alert-info alert-info-col", "É obrigatório informar pelo menos um telefone para contato.")) {
      GetProgresso().MostrarTexto(nullptr, "Dados do empregador com problemas...");
      EsperarPortal(1);
      GetProgresso().MostrarTexto(nullptr, "Preenchendo campos faltantes do cadastro, aguarde...");
      EsperarPortal(1);
      PreencherCampo("TelefoneFixo", FDadosEmpregador.Telefone);
      PreencherCampo("TelefoneCelular", FDadosEmpregador.Celular);
      PreencherCampo("Email", FDadosEmpregador.Email);
      if (pl::IWebElement* b = ElementoPorId("btnSalvar")) b->Click();
      FCorrigiuCadastro = true;
      GetProgresso().MostrarTexto(nullptr, "Campos Preenchidos com sucesso...");
      EsperarPortal(1);
    }
  }
}

void TnMoxDPCadastroDomesticoOnline::PreencherPag(int pagina) {
  int inicio = 0, fim = 10;
  if (pagina == 1) {
    FPreencheuIdentificacao = true;
  } else if (pagina == 2) {
    inicio = 10;
    fim = 17;
    FPreencheuDadosPessoais = true;
  } else {
    inicio = 17;
    fim = 25;
    FPreencheuEnderecoResidencia = true;
  }
  if (!FcurDadosFuncEsocial) return;
  pl::TnFraProgresso& progresso = GetProgresso();
  for (FcurDadosFuncEsocial->First(); !FcurDadosFuncEsocial->Eof(); FcurDadosFuncEsocial->Next()) {
    for (int i = inicio; i <= fim; ++i) {
      pl::IWebElement* e = nullptr;
      std::string nome, valor;
      try {
        pl::TField* campo = FcurDadosFuncEsocial->Fields(i);
        nome = pl::UpperCase(campo->FieldName());
        valor = campo->IsNull() ? std::string() : campo->AsString();
        if (i == fim) {
          progresso.MostrarTexto(nullptr,
                                 "Página 100% preenchida, preparando preenchimento da página seguinte, Aguarde...");
          EsperarPortal(3);
          progresso.Esconder();
        } else {
          progresso.MostrarTexto(nullptr, "Aguarde, Preenchendo campos... " + std::to_string(i) + " de " +
                                              std::to_string(fim));
        }
        EsperarPortal(1);
        if (nome == "OFFAPOSENTADORIAS")
          e = ElementoPorId("Aposentadoria_TrabalhadorAposentado_S");
        else if (nome == "OFFAPOSENTADORIAN")
          e = ElementoPorId("Aposentadoria_TrabalhadorAposentado_N");
        else if (!pl::StartsText("OFF", nome)) {
          const auto it = Abreviacoes().find(nome);
          e = ElementoPorId(it == Abreviacoes().end() ? nome : it->second);
        }
      } catch (const std::exception&) {
        e = nullptr;
      }
      // A column whose element the page lacks is skipped without a word.
      if (!e) continue;
      if (nome == "OFFAPOSENTADORIAS" || nome == "OFFAPOSENTADORIAN") {
        const bool sim = nome == "OFFAPOSENTADORIAS";
        e->SetChecked(sim ? !valor.empty() : valor.empty());
        EsperarPortal(5);
      } else if (nome == "ENDERECORESIDENCIALBR_CEP") {
        if (FMostarMsg) {
          progresso.Esconder();
          Mensagem(pl::ntMsgInformacao, "Informe o endereço e clique em Próximo.");
          FMostarMsg = false;
          return;
        }
      } else {
        e->SetValue(valor);
      }
    }
  }
}

void TnMoxDPCadastroDomesticoOnline::CarregarDadosEmpregador() {
  const std::string sql =
      "SELECT   sc.dddfone               ||sc.numerofone as Telefone,        sc.dddcelular              "
      "||sc.numerocelular as Celular,        sc.email,        sc.CodigoSocio,        sc.InscrFederal FROM   socio Sc "
      "WHERE  sc.inscrfederal = " + pl::ValorParaSQL(Variant(FParametros.CPF), pl::kTipoCampoTexto);
  auto q = pl::ExecutarSQL(sql);
  if (q->IsEmpty()) {
    GetProgresso().MostrarTexto(nullptr, "Dados do empregador não encontrado...");
    EsperarPortal(2);
    return;
  }
  GetProgresso().MostrarTexto(nullptr, "Dados do empregador encontrado com sucesso no cadastro de Socio...");
  FDadosEmpregador.CodigoSocio = q->Fields(3)->AsInteger();
  FDadosEmpregador.CPF = q->Fields(4)->AsString();
  FDadosEmpregador.Telefone = q->Fields(0)->AsString();
  FDadosEmpregador.Celular = q->Fields(1)->AsString();
  FDadosEmpregador.Email = q->Fields(2)->AsString();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCadastroDomesticoOnline);
