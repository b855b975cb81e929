// The demo's provisions through the provision screens on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosProvisaoAno.h"
#include "staffdesk/tests/support/CasosProvisaoDemo.h"

namespace {

class ProvisaoDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_PROVISAO_DEMO(ProvisaoDemoPg)
CASOS_PROVISAO_ANO(ProvisaoDemoPg)

}  // namespace
