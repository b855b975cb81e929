#pragma once
// Change of a contract's code inside its company: the contract and every
// row that depends on it pass to a free code.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

namespace pl {
class TnCopiarTabelas;
}

namespace staffdesk {

class TnMoxDPTrocarFunc : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  TnMoxDPTrocarFunc();
  ~TnMoxDPTrocarFunc() override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  // The look-up of the contract item for the company of the panel (or the
  // active company): contracts with the preliminary ones on layout S-1.0.
  virtual std::string ConsultaContrato() const;
  // Writes the rows the change would touch into the folder.
  virtual std::vector<std::string> Exportar(const std::string& pasta);
  pl::TnCopiarTabelas& Engine() { return *FEC; }

 private:
  void Filtros();
  std::unique_ptr<pl::TnCopiarTabelas> FEC;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
