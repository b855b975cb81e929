// The vacation and 13th-salary event differences consultation on PostgreSQL.
#include "staffdesk/tests/support/CasosCalculoEventoDif.h"

namespace {

class CalculoEventoDifPg : public teste::CasosCalculoEventoDif {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CALCULO_EVENTO_DIF(CalculoEventoDifPg)

}  // namespace
