// The demo's eSocial events processed by eSocial and then corrected, on the
// embedded Firebird database.
#include "staffdesk/tests/support/CasosProcessadoeSocialDemo.h"

namespace {

class ProcessadoeSocialDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_PROCESSADO_ESOCIAL_DEMO(ProcessadoeSocialDemoFb)

}  // namespace
