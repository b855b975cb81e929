#pragma once
// The salary adjustment of a collective agreement (acordo, convenção,
// dissídio): the agreement's data on the panel, the pending batches offered,
// the checks of a run and its order. A run writes a draft batch that the
// clerk reviews before it becomes salary rows.
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

class TnMoxDPReajusteSalarialAcordoConvDissidio : public pl::TnDMDovodOrozacxTab, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;
  void actCancelarExecute(void* sender = nullptr) override;

  // --- wizard page ---------------------------------------------------------------------
  void SetControl(pl::IWizardControl* controle) override { FWizardControl = controle; }
  void Show() override;
  void Hide() override;

  // The next batch code, shared with the percentage adjustment.
  virtual int PegarCodigoReajusteSalConf() const;
  // The extra condition of an item's look-up list ("" when none).
  virtual std::string ConsultFiltroAdic(std::string_view alias) const;

  // State of the last validation.
  int CodigoDissidio() const { return FCodigoDissidio; }
  int DiaCalcPerc() const { return FDiaCalcPerc; }
  int Integrar() const { return FIntegrar; }
  int ConsiderarNormativo() const { return FConsiderarNormativo; }
  pl::TDateTime DataAlteracao() const { return FDataAlteracao; }

 private:
  void PegarDadosDissidio();
  void PegarDissidioLote();
  void MontarFiltro(std::string_view pai, std::string_view filho, std::string_view coluna, std::string_view valor);
  void MontarFiltroCodigoLote();
  void MontarFiltroEmpresaLote();
  int BuscarReajusteConfPorData();
  bool ConfirmaAlteracoes();
  void DoProcess();

  static const pl::ParamItemDef Form[];
  std::map<std::string, std::string> filtros_;
  pl::IWizardControl* FWizardControl = nullptr;
  pl::TnAviso FnAviso;

  std::string FCodigoEmpresa, FCodigoEstab, FCodigoFuncContr, FClassifOrgan, FCodigoSind, FCodigoTipoContr, FAplicar;
  pl::TDateTime FDataAlteracao = 0;
  int FCodigoMotivo = 0;
  int FConsiderarNormativo = 1;
  int FIntegrar = 2;
  double FPercentualGeral = 0;
  int FDiaCalcPerc = 14;
  int FCodigoDissidio = 0;
  pl::TDateTime FDataDissidio = 0;
  pl::TDateTime FCompIniDissidio = 0;
  int FTipoReajuste = 1;
  int FCodigoReajusteSalConf = 0;
};

}  // namespace staffdesk
