#include "staffdesk/tax-recalculation/nmoxDPRecalculoImpClone.h"

#include "platform/core/ModeFlags.h"
#include "platform/screens/VerificaPerCalculo.h"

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

// The switch lives from the check to the step after the run; a refused
// check starts no run, so it is cleared at once.
void TnmoxDPRecalculoImpClone::ValidarDado() {
  pl::FEhNotVerificaPerCalculo = pl::EhImplantacao();
  try {
    TnmoxDPRecalculoImp::ValidarDado();
  } catch (...) {
    pl::FEhNotVerificaPerCalculo = false;
    throw;
  }
}

void TnmoxDPRecalculoImpClone::DepoisExecutareFecharTransacao() {
  struct TnLimpar {
    ~TnLimpar() { pl::FEhNotVerificaPerCalculo = false; }
  } limpar;
  TnmoxDPRecalculoImp::DepoisExecutareFecharTransacao();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPRecalculoImpClone);
