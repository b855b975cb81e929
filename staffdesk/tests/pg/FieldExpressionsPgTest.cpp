// The field-expression functions that read the database, on PostgreSQL
// (FOLHA_PG).
#include "staffdesk/tests/support/CasosExpressoesCampo.h"

namespace {

class ExpressoesCampoPg : public teste::CasosExpressoesCampo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EXPRESSOES_CAMPO(ExpressoesCampoPg)

}  // namespace
