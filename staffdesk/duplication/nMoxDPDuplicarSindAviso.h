#pragma once
// "Duplicar Aviso Indenizado/Reavido": the notice-period table (SINDAVISO)
// of the selected unions is replaced by a copy of another union's table,
// in one transaction. The origin union keeps its rows even when the
// selection includes it.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPDuplicarSindAviso : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;

 private:
  int FCodigoSindOrigem = 0;
  std::string FCodigoSindDestino;
  // The destination unions on "SD.CODIGOSIND", the origin left out.
  std::string FFiltro;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
