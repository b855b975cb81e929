#pragma once
// "Correção Eventos Abono Pecuniário": sets, in one statement, the tax and
// income-statement settings of every vacation cash-bonus event (structure
// 03.02 and below), for all companies.
#include <span>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPCorrecaoEstruAbonoPec : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
