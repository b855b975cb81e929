#pragma once
// The step log of automated runs: the statuses of every step and company
// (table CALCAUTOETAPAEMP), filtered by configuration, company, sequence and
// status. A screen of its own and the "Resultados" page of the execution
// wizard, which shows the configuration just run.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

// The rows of the step log grid: the client dataset runs the command text
// the page gives it.
class TnMoxDMCalcAutoEtapaEmp : public pl::TnDM {
 public:
  TnMoxDMCalcAutoEtapaEmp();
  ~TnMoxDMCalcAutoEtapaEmp() override;
  std::string CommandText;
  // Runs the command text (nothing without one); the rows stay in cdsDados.
  void Abrir();
  void Fechar();
  pl::TnClientDataSet* cdsDados() const { return dados_.get(); }
  void Atualizar(std::string_view contexto, int empresa) override;

 private:
  std::unique_ptr<pl::TnClientDataSet> dados_;
};

class TnMoxDPExibeLogCalculoFolha : public pl::TnDMDovodOroza, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  std::vector<std::string> GravarSaidas() override;
  // The "FILTRAR" button.
  void nActExecutarExecute();

  // IWizardItem
  void SetControl(pl::IWizardControl* controle) override { FWizardControl = controle; }
  void Show() override;
  void Hide() override {}

  // The command text of the rows for these filters (0 and status 5: no
  // condition).
  static std::string MontarComando(int codigoConfig, int codigoEmpresa, int seq, int status);
  TnMoxDMCalcAutoEtapaEmp* FormDetalhe() const { return FFormDetalhe; }

 private:
  static const pl::ParamItemDef Form[];
  TnMoxDMCalcAutoEtapaEmp* FFormDetalhe = nullptr;
  pl::IWizardControl* FWizardControl = nullptr;
};

}  // namespace staffdesk
