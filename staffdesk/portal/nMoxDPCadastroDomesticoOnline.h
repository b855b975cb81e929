#pragma once
// "Cadastramento Doméstico on-line": registers a domestic employee's
// admission on the eSocial portal: logs in with the employer's access code
// or a digital certificate, opens the admission and fills its three pages
// from the employee's data, pressing the portal's buttons in between, and
// hands over at the dependants page. When the portal asks for the
// employer's telephone it fills the partner's contact data and saves it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/screens/Variantes.h"

class TnFrmWizard;

namespace pl {
class IWebPage;
class IWebDocument;
class IWebElement;
class TnClientDataSet;
}  // namespace pl

namespace staffdesk {

// The certificate log-in's messages (the portal's public address in them is
// the setting "eSocialDomesticoEnderecoPublico").
std::string MensagemCertificadoNaoEncontrado();
std::string MensagemCertificadoNaoAutenticado();
std::string MensagemSenhaCertificadoNaoPreenchida();

class TnMoxDPCadastroDomesticoOnline : public pl::TnDMDovodOrozaTab {
 public:
  struct TParametros {
    int CodigoFuncContr = 0;
    int CodigoResponsavelESocial = 0;
    std::string CodigoEmpresa;
    std::string CPF;
    std::string Senha;
    std::string CodigoAcesso;
    std::string CnpjEmpresa;
    std::string TipoCertificado;
    bool UsaCertificadoDigital = false;
  };
  struct TDadosEmpregador {
    int CodigoSocio = 0;
    std::string CPF, Telefone, Celular, Email;
  };

  TnMoxDPCadastroDomesticoOnline();
  ~TnMoxDPCadastroDomesticoOnline() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void nPageControlOnChanging(int novaAba) { FAbaAtiva = novaAba; }

  // Hosts of the portal (settings "eSocialDomesticoHostLogin",
  // "eSocialDomesticoHost") and its public address for the messages.
  static std::string HostLogin();
  static std::string HostPortal();

  pl::IWebPage* WebBrowser() const { return FWebBrowser.get(); }
  TnFrmWizard* Wizard() const { return FFrmWizard.get(); }
  int AbaAtiva() const { return FAbaAtiva; }
  int Tentativas() const { return FTentativas; }
  bool CorrigiuCadastro() const { return FCorrigiuCadastro; }
  bool Automatizando() const { return FAutomatizando; }

 private:
  void CarregarParametros();
  void PreparaCursor();
  void CriarNavegador();
  void DocumentComplete();
  void ProgressChange(long progresso, long maximo);
  void PreencherPag(int pagina);
  void CarregarDadosEmpregador();
  void PreencherCampo(const std::string& nome, const std::string& valor);
  void PararAutomacao();
  void Mensagem(int tipo, const std::string& texto);
  void Voltar(int tipo, const std::string& texto);
  bool EhPagina(const std::string& caminho, bool login = false) const;
  pl::IWebElement* ElementoPorId(const std::string& id) const;
  bool TextoPorClasse(const std::string& classe, const std::string& texto) const;
  void ClicarPorClasseETexto(const std::string& classe, const std::string& texto);
  void ClicarPorClasseEId(const std::string& classe, const std::string& id);

  std::unique_ptr<pl::TnClientDataSet> FcurDadosFuncEsocial;
  std::unique_ptr<TnFrmWizard> FFrmWizard;
  std::unique_ptr<pl::IWebPage> FWebBrowser;
  std::unique_ptr<pl::TnFrm> FFormWeb;
  int FTabParam = -1;
  bool FPagCompleta = false, FUltimaPag = false, FPrimeiraPag = false;
  bool FClicouEmLogar = false, FClicouEmContinuar = false, FMudouParaPagCadastramento = false;
  bool FMudouParaPagCadastramentoEmp = false, FPreencheuDependentes = false, FCorrigiuCadastro = false;
  bool FMostarMsg = false;
  TParametros FParametros;
  TDadosEmpregador FDadosEmpregador;
  bool FPreencheuIdentificacao = false, FPreencheuDadosPessoais = false, FPreencheuEnderecoResidencia = false;
  std::uint64_t App = 0, AppNaoAutenticouCertificado = 0;
  bool FLogouSite = false;
  int FTentativas = 0;
  int FAbaAtiva = 0;
  bool FAutomatizando = false;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
