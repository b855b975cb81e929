#pragma once
// The Klem time clock's variables: the newest movement file of the period,
// downloaded through the product's client, run through the movement import.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnmoxDPImportKlemVigiloMov : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
