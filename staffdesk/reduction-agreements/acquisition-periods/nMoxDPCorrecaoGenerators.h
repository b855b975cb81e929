#pragma once
// Administrator utility: brings the database's generators up to date. It
// runs only while no other station uses the database.
#include <memory>
#include <string>

#include "platform/screens/DM.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxDPCorrecaoGenerators : public pl::TnDMDovodOroza {
 public:
  TnMoxDPCorrecaoGenerators();
  ~TnMoxDPCorrecaoGenerators() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  void VerificarEstacoesConectadas();
  void VerificarAdministrador();
  std::unique_ptr<pl::TnAviso> FAvisos;
};

}  // namespace staffdesk
