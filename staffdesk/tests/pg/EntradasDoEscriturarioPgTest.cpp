// The clerk's entries on the demo on PostgreSQL (FOLHA_PG), and what happens
// to them up to the commit (stops, concurrent imports, refusals).
#include "staffdesk/tests/support/CasosEntradasAteOCommit.h"

namespace {

class EntradasDoEscriturarioPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_ENTRADAS_DO_ESCRITURARIO(EntradasDoEscriturarioPg)
CASOS_ENTRADAS_ATE_O_COMMIT(EntradasDoEscriturarioPg)

}  // namespace
