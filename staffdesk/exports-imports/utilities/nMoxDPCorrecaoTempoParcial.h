#pragma once
// "Correção do Histórico de Escala": writes a new part-time value, journey
// type and journey description into the schedule history rows of active
// contracts chosen by filters, a new part-time value first checked against
// the contract's eSocial category.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDPCorrecaoTempoParcial : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  void CorrigirTempoParcial();
  bool ValidarTempoParcialCategoria(pl::TnClientDataSet& contratos, int empresa, int contrato, double inicio,
                                    int valor);
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
