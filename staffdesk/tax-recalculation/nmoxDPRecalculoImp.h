#pragma once
// Recalculation of the taxes of one calculated period, without recalculating
// its events: the runner in its tax-recalculation mode with the options the
// user ticked.
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"
#include "staffdesk/tax-recalculation/RecalculoImpostosTela.h"

class TCalculoFolha;

namespace staffdesk {

class TnmoxDPRecalculoImp : public pl::TnDMDovodOroza {
 public:
  TnmoxDPRecalculoImp();
  ~TnmoxDPRecalculoImp() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  void PreencherDadosPeriodo();
  void CarregarEmpresaPeriodoAtivos();
  // Clicks a node of the option tree (what a click in the window does).
  void ClicarOpcao(int no) { opcoes_.Clicar(*this, no); }
  TnArvoreOpcoesRecalcImp& Opcoes() { return opcoes_.Arvore(); }

  TCalculoFolha* Calculo() const { return FCalculo.get(); }
  int LeiturasPeriodo() const { return leiturasPeriodo_; }
  int NotificacoesMostradas() const { return notificacoesMostradas_; }
  int UltimaMascara() const { return ultimaMascara_; }
  int UltimoTipoCalc() const { return ultimoTipoCalc_; }

 protected:
  explicit TnmoxDPRecalculoImp(TnRegrasRecalcImp regras);
  void ValidarPeriodoeSocialEmpresas();
  virtual void DoProcess();
  std::string EmpresasSelecionadas();

  std::unique_ptr<TCalculoFolha> FCalculo;
  TnOpcoesTelaRecalcImp opcoes_;
  std::string FFiltro;
  // The period's columns as last read (key in FFiltro).
  struct Periodo {
    bool Existe = false;
    int CodigoTipoCalc = 0;
    pl::TDateTime DataInicial = 0, DataFinal = 0, Compet = 0, DataPgto = 0;
    bool TemTipoDctoCompl = false, TemPerCalcCompl = false;
    int TipoDctoCompl = 0, CodigoPerCalcCompl = 0;
  } FValor;
  void LerPeriodo(const std::string& chave, int empresa, int periodo);
  int leiturasPeriodo_ = 0;
  int notificacoesMostradas_ = 0;
  int ultimaMascara_ = -1;
  int ultimoTipoCalc_ = 0;
  // The option rules also in the cloud edition (the twin screen has no
  // other option control).
  bool regrasNaNuvem_ = false;

 private:
  void AplicarFiltros(const pl::TnpqParamItem& item);
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
