// The correction utilities' catalogue and period tools on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosUtilitariosPeriodos.h"

namespace {

class UtilitariosPeriodosPg : public teste::CasosUtilitariosPeriodos {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_UTILITARIOS_PERIODOS(UtilitariosPeriodosPg)

}  // namespace
