// The agreement calculation check screens on FireBird.
#include "staffdesk/tests/support/CasosConferenciaCalcDissidio.h"

namespace {

class ConferenciaCalcDissidioFb : public teste::CasosConferenciaCalcDissidio {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONFERENCIA_CALC_DISSIDIO(ConferenciaCalcDissidioFb)

}  // namespace
