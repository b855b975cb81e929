// The demo's eSocial events generated a second time after a change, read
// back in transaction order by a reader of eSocial's rules, on the
// PostgreSQL database (FOLHA_PG).
#include "staffdesk/tests/support/CasosSegundaGeracaoeSocialDemo.h"

namespace {

class SegundaGeracaoeSocialDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_SEGUNDA_GERACAO_ESOCIAL_DEMO(SegundaGeracaoeSocialDemoPg)

}  // namespace
