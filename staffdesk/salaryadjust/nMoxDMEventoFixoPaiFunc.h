#pragma once
// Substituto: the fixed-event registration of a contract (the suite's
// registration module) — this one keeps what a caller hands it (the
// parameters of its panel and its selection check) and the contract's fixed
// events; its dataset handlers are the ones a caller installs, run when a
// row is posted or deleted.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDMEventoFixoPaiFunc : public pl::TnDM {
 public:
  // "panel.parameter" -> value, e.g. "npqDovodOroza.pCodigoFuncContr".
  std::map<std::string, std::string> Parametros;
  std::string VerificaSelecaoManual;
  std::function<void(pl::TnClientDataSet&)> BeforePost, BeforeDelete;

  // Reads (again) the contract's fixed events.
  virtual void AbrirDados();
  pl::TnClientDataSet* Dados() { return dados_.get(); }
  // No window here: showing the form changes nothing.
  virtual void ShowModal() {}
  // A row posted or deleted through the registration's dataset.
  virtual void Postar() {
    if (BeforePost && dados_) BeforePost(*dados_);
  }
  virtual void Excluir() {
    if (BeforeDelete && dados_) BeforeDelete(*dados_);
  }

 private:
  std::unique_ptr<pl::TnClientDataSet> dados_;
};

}  // namespace staffdesk
