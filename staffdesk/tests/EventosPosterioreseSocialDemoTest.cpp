// Leaves, vacations and a termination after the eSocial initial load of the demo, on the embedded Firebird database.
#include "staffdesk/tests/support/CasosEventosPosterioreseSocialDemo.h"

namespace {

class EventosPosterioreseSocialDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EVENTOS_POSTERIORES_ESOCIAL_DEMO(EventosPosterioreseSocialDemoFb)

}  // namespace
