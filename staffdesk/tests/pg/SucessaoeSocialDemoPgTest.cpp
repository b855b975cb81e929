// The life of the demo's S-1200 after a recalculation, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosSucessaoeSocialDemo.h"

namespace {

class SucessaoeSocialDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_SUCESSAO_ESOCIAL_DEMO(SucessaoeSocialDemoPg)

}  // namespace
