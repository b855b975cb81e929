#pragma once
// The screen "Cálculo Patronal eSocial": runs the employer-contribution
// calculation by the eSocial rules for the competence of the current
// calculation period, from the menu or from the payroll run (which creates
// it by class name, sets its items and calls ExecutarCalculo with its own
// notice object).
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace pl {
class TnAviso;
class TnClientDataSet;
}  // namespace pl
class TCalculoPatronal;

class TnMoxDPCalculoPatronaleSocial : public pl::TnDMDovodOroza {
 public:
  TnMoxDPCalculoPatronaleSocial();
  ~TnMoxDPCalculoPatronaleSocial() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  static int PegarTipoObjeto() { return 3; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;

  // Copies the values of the current calculation period into the panel.
  void SetarDados();
  // The current calculation period of the host (company and period, or
  // competence while the automated payroll calculation runs).
  std::unique_ptr<pl::TnClientDataSet> CarregarPeriodoCalculoParams();
  // Runs the calculation with the panel's values; messages go to `aviso`
  // when given, else to a notice object of the screen's own.
  void ExecutarCalculo(pl::TnAviso* aviso = nullptr);
  // The period values for the cloud front-end, as a JSON object ("{}" when
  // there is no current period).
  std::string SetarParametrosCloudAjax(int codigoEmpresa);

 protected:
  // The run object of one request.
  virtual std::unique_ptr<TCalculoPatronal> CriarCalculoPatronal();

 private:
  std::unique_ptr<pl::TnAviso> FAviso;
  std::unique_ptr<TCalculoPatronal> FCalculoPatronal;

  static const pl::ParamItemDef Form[];
};
