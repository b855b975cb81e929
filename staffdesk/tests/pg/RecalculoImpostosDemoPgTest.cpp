// The tax recalculation over companies end to end on the demo (PostgreSQL,
// FOLHA_PG).
#include "staffdesk/tests/support/CasosRecalculoImpostosDemo.h"

namespace {

class RecalculoImpostosDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_RECALCULO_IMPOSTOS_DEMO(RecalculoImpostosDemoPg)

}  // namespace
