// The calculation event sheet on PostgreSQL.
#include "staffdesk/tests/support/CasosCalculoEvento.h"

namespace {

class CalculoEventoPg : public teste::CasosCalculoEvento {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CALCULO_EVENTO(CalculoEventoPg)

}  // namespace
