#pragma once
// The time clock's monthly movement file (three column layouts) turned into
// variable events of a calculation period; rejected lines go to an error
// file beside the movement file.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnmoxDPImportVigiloMov : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
  void DoProcess();
};

}  // namespace staffdesk
