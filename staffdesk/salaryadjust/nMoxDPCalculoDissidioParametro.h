#pragma once
// First page of the agreement calculation wizard: the clerk chooses the
// agreement whose calculation the following pages check, handed on as the
// wizard's value "CODIGOSINDDISSIDIO".
#include <span>
#include <string>

#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

class TnMoxDPCalculoDissidioParametro : public pl::TnDMDovodOroza, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void DataModuleDestroy() override;

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override {}
  void Hide() override;
  // The wizard's step to the next page.
  virtual void DoNextItem(void* sender = nullptr);
  virtual pl::IWizardControl* WizardControl() const { return FWizardControl; }

 private:
  void GravarDissidio();

  pl::IWizardControl* FWizardControl = nullptr;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
