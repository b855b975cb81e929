#pragma once
// "CBO": brings the occupation table up to date from the suite's data web
// service.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPAtualizacaoCBOViaAPITovaris : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override { return {}; }
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
};

// The address of the data web service (setting "OrbexTovarisURL").
std::string EnderecoOrbexTovaris();

}  // namespace staffdesk
