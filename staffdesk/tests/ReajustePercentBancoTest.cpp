// The percentage adjustment's operations and wizard pages on FireBird.
#include "staffdesk/tests/support/CasosReajustePercent.h"

namespace {

class ReajustePercentFb : public teste::CasosReajustePercent {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_REAJUSTE_PERCENT(ReajustePercentFb)

}  // namespace
