#pragma once
// The month's Simples revenue of each establishment split into annex IV and
// the other annexes, from the fiscal module's Simples totals, stored in
// GPSRECEITASIMPLES for the social-security debit of companies with
// concomitant activities.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPGpsReceitaSimples : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
