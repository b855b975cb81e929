#pragma once
// The twin of the tax recalculation of one period: the same panel, options
// and run, with its own menu entry and the option rules in every edition.
#include "staffdesk/tax-recalculation/nmoxDPRecalculoImp.h"

namespace staffdesk {

class TnmoxDPRecalculoImpClone : public TnmoxDPRecalculoImp {
 public:
  TnmoxDPRecalculoImpClone();
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void DepoisExecutareFecharTransacao() override;
};

}  // namespace staffdesk
