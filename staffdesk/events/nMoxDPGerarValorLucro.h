#pragma once
// Generates, for one company and calculation period, a variable event with
// a yearly profit-sharing amount for every employee who qualifies in a
// year: the full amount for those admitted before it, a share by months for
// those admitted during it.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPGerarValorLucro : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa;CodigoPerCalculo"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  static std::string TextoRegras();

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
