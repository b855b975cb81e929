#pragma once
// "Resultados Desatualizados": the stored results of the chosen companies
// that read something that changed after they were calculated (a month of
// their averages, the person's other contract, the month's payroll a
// termination sums, a salary, an entry, a dismissal), in the order to
// calculate them again, each with the command that does it; nothing is
// written.
#include <span>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPResultadosDesatualizados : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
