#pragma once
// The automated import run: every company with downloaded eSocial packages
// waiting is imported through the import execution step, without the user;
// a company whose import fails gives one error notice and the others go on.
#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/DM.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxDPExecutaImportacaoXmlEsocial : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

 private:
  void ImportarEmpresasPendentes();

  std::unique_ptr<pl::TnAviso> FAviso;
};

}  // namespace staffdesk
