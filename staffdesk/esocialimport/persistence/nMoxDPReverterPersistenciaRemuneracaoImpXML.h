#pragma once
// Revert of persisted remunerations: for each persisted staged S-1200 event
// of the filters, the contract's calculation events of the period of its
// competence and calculation type are deleted and the event's staged items
// go back to not persisted (0), so that they can be corrected and persisted
// again. Each row is its own transaction; results are lines of the notice
// tree. Only page "Remuneração" of the revert wizard.
#include <span>
#include <string>

#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

class TnMoxDPReverterPersistenciaRemuneracaoImpXML : public pl::TnDMDovodOroza, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override {}
  void Hide() override {}

  // The query of the persisted items of the filters (values checked and
  // written as literals of their type).
  std::string MontarSQL() const;

 private:
  int PegarCodigoPerCalculo(int empresa, int tipoCalculo, pl::TDateTime competencia) const;

  pl::IWizardControl* FWizardControl = nullptr;
};

}  // namespace staffdesk
