#pragma once
// "Duplicar Organogramas": the organograms of one branch copied into one,
// several or every branch, of companies whose organogram mask is the
// origin's (for a single destination company the mask can be replaced
// after its organograms are removed).
#include <span>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPDuplicarOrganograma : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  // The interactive mask check for a single destination company; false
  // when the copy must not go on.
  bool ConferirMascaras(int empresaOrigem, int empresaDestino);

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
