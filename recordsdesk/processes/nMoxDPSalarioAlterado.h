#pragma once
// "Salários Alterados": for a period of salary changes, per contract, the
// salary before the change, the new salary, a comparison salary and the
// percentage of increase, for monthly contracts (salary history) and
// teachers (class values per class type), optionally with the contracts
// whose salary did not change. The table is the report's; nothing is written.
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace recordsdesk {

class TnMoxDPSalarioAlterado : public pl::TnDMDovodOroza {
 public:
  TnMoxDPSalarioAlterado();
  ~TnMoxDPSalarioAlterado() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;
  std::vector<std::string> GravarSaidas() override;
  pl::TnClientDataSet* Salarios() const { return cdsSalarios.get(); }

 private:
  std::unique_ptr<pl::TnClientDataSet> cdsSalarios;
  static const pl::ParamItemDef Form[];
};

}  // namespace recordsdesk
