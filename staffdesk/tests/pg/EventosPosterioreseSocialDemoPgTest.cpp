// Leaves, vacations and a termination after the eSocial initial load of the demo, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosEventosPosterioreseSocialDemo.h"

namespace {

class EventosPosterioreseSocialDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EVENTOS_POSTERIORES_ESOCIAL_DEMO(EventosPosterioreseSocialDemoPg)

}  // namespace
