// The history entry screens on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosLancHistoricos.h"

namespace {

class LancHistoricosPg : public teste::CasosLancHistoricos {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_LANC_HISTORICOS(LancHistoricosPg)

}  // namespace
