#pragma once
// "Relação Funcionários Vs Insalubridade": the contracts whose unhealthy-work
// percentage was lowered in a month, with the percentage it replaced, since
// when that one was in force and for how long, and the employee's address,
// place, union and job. The table is the report's; nothing is written.
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace recordsdesk {

// "2 Anos 5 Meses 14 Dias ": the time from `de` to `ate`, parts of 0 left out.
std::string TempoEntreDatas(pl::TDateTime de, pl::TDateTime ate);

class TnMoxDPRelacFuncInsalubre : public pl::TnDMDovodOroza {
 public:
  TnMoxDPRelacFuncInsalubre();
  ~TnMoxDPRelacFuncInsalubre() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  std::vector<std::string> GravarSaidas() override;
  pl::TnClientDataSet* FuncAdicional() const { return cdsFuncAdicional.get(); }

 private:
  void Carregar();
  std::unique_ptr<pl::TnClientDataSet> cdsFuncAdicional;
  static const pl::ParamItemDef Form[];
};

}  // namespace recordsdesk
