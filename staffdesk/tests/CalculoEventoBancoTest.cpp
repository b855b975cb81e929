// The calculation event sheet on Firebird.
#include "staffdesk/tests/support/CasosCalculoEvento.h"

namespace {

class CalculoEventoFb : public teste::CasosCalculoEvento {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CALCULO_EVENTO(CalculoEventoFb)

}  // namespace
