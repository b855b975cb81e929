// The collective-agreement adjustment screen on FireBird.
#include "staffdesk/tests/support/CasosReajusteDissidio.h"

namespace {

class ReajusteDissidioFb : public teste::CasosReajusteDissidio {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_REAJUSTE_DISSIDIO(ReajusteDissidioFb)

}  // namespace
