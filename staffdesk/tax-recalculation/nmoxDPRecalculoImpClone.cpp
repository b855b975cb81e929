#include "staffdesk/tax-recalculation/nmoxDPRecalculoImpClone.h"

namespace staffdesk {

namespace {

// Node 6 ticked on a change always unticks the general group here.
TnRegrasRecalcImp RegrasClone() {
  TnRegrasRecalcImp r;
  r.IrrfOutrosVenceNaMudanca = true;
  return r;
}

}  // namespace

TnmoxDPRecalculoImpClone::TnmoxDPRecalculoImpClone() : TnmoxDPRecalculoImp(RegrasClone()) {
  regrasNaNuvem_ = true;
}

void TnmoxDPRecalculoImpClone::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários";
  a.SetCaption("Recálculo Impostos");
  a.MenuIndex = 40;
  a.MenuSeparador = true;
  a.SetControlaDireito(false);
}

void TnmoxDPRecalculoImpClone::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(true);
  TnmoxDPRecalculoImp::DepoisConfigurar(form);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPRecalculoImpClone);
