// The vacation, accounting-table and other-company field functions that read
// the database, on PostgreSQL.
#include "staffdesk/tests/support/CasosExpressoesFerias.h"

namespace {

class ExpressoesFeriasPg : public teste::CasosExpressoesFerias {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EXPRESSOES_FERIAS(ExpressoesFeriasPg)

}  // namespace
