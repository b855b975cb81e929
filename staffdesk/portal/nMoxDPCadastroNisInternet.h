#pragma once
// "Cadastro NIS Internet": registers a worker without a NIS on the bank's
// person-registration page: in a wizard, the bank's site is opened, the
// company's NIS-web responsible logs in, the company is chosen, the menu is
// walked to the registration page and its 58 fields are filled from the
// worker's data; the clerk checks the page and confirms the inclusion.
// "Duplicar Empresas Nis" copies a responsible's company list to another.
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/screens/Variantes.h"

class TnFrmWizard;

namespace pl {
class IWebPage;
class TnClientDataSet;
}  // namespace pl

namespace staffdesk {

// The fixed waits of the portal screens (seconds); the tests make them
// instant. An empty function restores the real wait.
void DefinirEsperaPortais(std::function<void(double)> espera);
void EsperarPortal(double segundos);

class TnMoxDPCadastroNisInternet : public pl::TnDMDovodOrozaTab {
 public:
  struct TParametros {
    int CodigoFuncContr = 0;
    int CodigoUsuarioResponsavelNis = 0;
    std::string CodigoEmpresa;
    std::string Pis;
    std::string Senha;
    std::string CnpjEmpresa;
  };

  TnMoxDPCadastroNisInternet();
  ~TnMoxDPCadastroNisInternet() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // The wizard's buttons as the clerk clicks them; false when disabled.
  bool Avancar();
  bool Voltar();
  bool Finalizar();
  // The clerk changes tab (0 parameters, 1 "Wizard").
  void nPageControlOnChanging(int novaAba);

  // Hosts of the bank's sites (settings "NisInternetHost", "NisCadastroHost").
  static std::string HostServicos();
  static std::string HostCadastro();

  TnFrmWizard* Wizard() const { return FFrmWizard.get(); }
  pl::IWebPage* WebBrowser() const { return FWebBrowser.get(); }
  bool TerminouPreenchimento() const { return FTerminouPreenhimento; }
  int CampoEstou() const { return FCampoEstou; }
  const TParametros& Parametros() const { return FParametros; }

 private:
  void CarregarParametros();
  bool EmpresaNaoVinculada() const;
  void CarregarDadosFuncionario();
  void MontarWizard();
  void AtualizarBotoes();
  void PaginaAtivada();
  void AbrirPagina();
  void FecharNavegador();
  void LiberarRecursos();
  void PaginaCarregada();
  void ProgressoAlterado(long progresso, long maximo);
  void PreencherLogin();
  void SelecionarEmpresa();
  void AcessarMenu();
  void ClicarMenuServicos();
  void PreencherCadastro();
  void ConfirmarInclusao();
  bool PreencherCampo(int i);
  bool NaPagina(const char* caminho) const;

  std::unique_ptr<pl::TnClientDataSet> FcurDadosFuncNis;
  std::unique_ptr<TnFrmWizard> FFrmWizard;
  std::unique_ptr<pl::IWebPage> FWebBrowser;
  std::unique_ptr<pl::TnFrm> FFormWeb;
  int FTabParam = -1;
  bool FUltimaPag = false;
  bool FPrimeiraPag = false;
  bool FJaClicou = false;
  bool FConsegiuClicarNoSubMenuNis = false;
  int FCampoEstou = 0;
  TParametros FParametros;
  bool FTerminouPreenhimento = false;
  bool FFinalizarConfirma = false;
  int FAbaAtiva = 0;
  static const pl::ParamItemDef Form[];
};

class TnMoxDPDuplicarNisInternet : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void Executar() override;
  // The destination company is the code the copied rows take, registered
  // here or not.
  bool ConferirSelecaoDoItem(const pl::TnpqParamItem& item) const override;

 private:
  void LerParametros();
  void SelecionarEmpresasOrigem();
  void CopiarEmpresas();

  std::string FCodigoEmpresaOrigem, FCodigoNisOrigem, FCodigoEmpresaDestino, FCodigoNisDestino;
  std::unique_ptr<pl::TnClientDataSet> FCurTodasEmpresasOrigem;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
