#pragma once
// "Definir Datas Limites para Usuários": the period within which users may
// work on calculations and event entries, provisions, or transport and
// meal vouchers, set for the selected companies (CFGEMPRESAMOX).
#include <span>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPDefLctoUsu : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
