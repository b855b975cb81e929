#pragma once
// "Duplicar Informações de Tributos": copies the tax information of a
// labour-court process from one payment competence to another.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnmoxDPDuplicarTrabTrib : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  // Rows of the process with that payment date (any date when 0).
  int Existe(double data) const;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
