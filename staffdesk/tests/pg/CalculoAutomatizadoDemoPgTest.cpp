// The demo's automated run through the host, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosCalculoAutomatizadoDemo.h"

namespace {

class CalculoAutomatizadoDemoPg : public teste_calcauto_demo::CasosCalculoAutomatizadoDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CALCULO_AUTOMATIZADO_DEMO(CalculoAutomatizadoDemoPg)

}  // namespace
