// The demo's eSocial events processed by eSocial and then corrected, on
// PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosProcessadoeSocialDemo.h"

namespace {

class ProcessadoeSocialDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_PROCESSADO_ESOCIAL_DEMO(ProcessadoeSocialDemoPg)

}  // namespace
