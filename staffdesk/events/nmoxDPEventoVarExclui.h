#pragma once
// Clears, for the selected companies, the variable events of the periods
// before a given year and the vacation and termination movements of
// receipts and terminations that ended before it, after an explicit
// confirmation; each of the three phases in a transaction of its own.
#include <span>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnmoxDPEventoVarExclui : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void DoProcess();

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
