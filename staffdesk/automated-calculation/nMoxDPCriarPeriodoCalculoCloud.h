#pragma once
// Creates, for one calculation type and competence, the next calculation
// period of every selected company whose latest period is of the month
// before (or that has none), for the cloud assistant: no configuration, no
// step status, the host's active period left alone.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPCriarPeriodoCalculoCloud : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  // Types this routine never creates.
  static bool TipoRecusado(int tipo);

 private:
  static const pl::ParamItemDef Form[];
  int TipoCalculo();
  // The payment date the parameters give types 8, 10, 12, 15, 20 and 21.
  pl::TDateTime DataPagamentoParametro(pl::TDateTime compet);
};

}  // namespace staffdesk
