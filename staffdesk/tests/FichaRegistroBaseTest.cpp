// The record-sheet base and its loaders on Firebird.
#include "staffdesk/tests/support/CasosFichaRegistroBase.h"

namespace {

class FichaRegistroBaseFb : public teste::CasosFichaRegistroBase {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FICHA_REGISTRO_BASE(FichaRegistroBaseFb)

}  // namespace
