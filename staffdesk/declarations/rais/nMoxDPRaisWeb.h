#pragma once
// The negative RAIS typed into the government's web page: the base year's
// establishments stored without employee rows are offered in a wizard, one
// page per establishment; each page opens the site, fills its form from the
// stored row and lets the clerk review and send it. The row is marked
// delivered when the site returns the delivery receipt.
#include <memory>
#include <span>
#include <string>

#include "platform/screens/Variantes.h"

class TnFrmWizard;

namespace pl {
class IWebPage;
class IWebDocument;
class IWebElement;
class TnFraProgresso;
}  // namespace pl

namespace staffdesk {

class TnMoxDPRaisWeb : public pl::TnDMDovodOrozaTab {
 public:
  TnMoxDPRaisWeb();
  ~TnMoxDPRaisWeb() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  // The wizard's buttons as the clerk clicks them; false when the button is
  // disabled on the active page.
  virtual bool Avancar();
  virtual bool Voltar();
  virtual bool Finalizar();
  // The clerk changes tab (0 parameters, 1 "Wizard").
  virtual void nPageControlOnChanging(int novaAba);

  // The address of the government's negative-RAIS page (setting
  // "EnderecoRaisNegativa").
  virtual std::string EnderecoSite() const;

  TnFrmWizard* Wizard() const { return FFrmWizard.get(); }
  pl::IWebPage* WebBrowser() const { return FWebBrowser.get(); }
  pl::TnClientDataSet* CurRais() const { return FcurRais.get(); }
  bool PagCompleta() const { return FPagCompleta; }
  bool FormFechado() const { return FFormFechado; }
  int AbaAtiva() const { return FAbaAtiva; }

 private:
  static const pl::ParamItemDef Form[];
  void AbrirConsulta();
  void IniciarWizard();
  void AtualizarBotoes();
  void PaginaAtiva();
  void DocumentoCompleto(pl::IWebPage& pagina);
  void PreencherPagina();
  void PreencherCampo(int indice);
  void MarcarEntregue();
  void LiberarExecucao();
  int UltimaPag() const;

  std::unique_ptr<TnFrmWizard> FFrmWizard;
  std::unique_ptr<pl::TnFrm> FFormWeb;
  std::unique_ptr<pl::IWebPage> FWebBrowser;
  std::unique_ptr<pl::TnClientDataSet> FcurRais;
  pl::IWebDocument* FDocument = nullptr;
  pl::IWebElement* FBody = nullptr;
  int ixCurRaisCODIGOEMPRESA = -1;
  int ixCurRaisANOBASE = -1;
  int ixCurRaisPREFIXOESTAB = -1;
  int ixCurRaisINSCRESTAB = -1;
  int ixCurRaisNOMEESTAB = -1;
  bool FPagCompleta = false;
  bool FUltimaPag = false;
  bool FPrimeiraPag = false;
  bool FFormFechado = false;
  int FAbaAtiva = 0;
};

}  // namespace staffdesk
