// The demo's automated run through the host, on Firebird.
#include "staffdesk/tests/support/CasosCalculoAutomatizadoDemo.h"

namespace {

class CalculoAutomatizadoDemoFb : public teste_calcauto_demo::CasosCalculoAutomatizadoDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CALCULO_AUTOMATIZADO_DEMO(CalculoAutomatizadoDemoFb)

}  // namespace
