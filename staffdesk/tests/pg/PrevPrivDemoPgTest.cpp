// The private-pension export through the host on the demo, PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosPrevPrivDemo.h"

namespace {

class PrevPrivDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_PREVPRIV_DEMO(PrevPrivDemoPg)

}  // namespace
