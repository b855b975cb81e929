// The tax-recalculation screens on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosRecalculoImpostos.h"

namespace {

class RecalculoImpostosPg : public teste::CasosRecalculoImpostos {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_RECALCULO_IMPOSTOS(RecalculoImpostosPg)

}  // namespace
