#pragma once
// The automated payroll calculation as an internal action of the cloud
// assistant: the driver's run, with the configuration required and the
// calculation type, the pending-steps switch, the file folder and the payment
// date not asked for (the assistant supplies what it needs).
#include "staffdesk/automated-calculation/nMoxDPCalculoAutomatizadoFolha.h"

namespace staffdesk {

class TnMoxDPCalculoAutomatizadoFolhaZeph : public TnMoxDPCalculoAutomatizadoFolha {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DataModuleCreate() override;
};

}  // namespace staffdesk
