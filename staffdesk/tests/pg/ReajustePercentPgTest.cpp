// The percentage adjustment's operations and wizard pages on PostgreSQL.
#include "staffdesk/tests/support/CasosReajustePercent.h"

namespace {

class ReajustePercentPg : public teste::CasosReajustePercent {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_REAJUSTE_PERCENT(ReajustePercentPg)

}  // namespace
