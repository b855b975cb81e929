// The collective-vacation screen on Firebird.
#include "staffdesk/tests/support/CasosFeriasColetiva.h"

namespace {

class FeriasColetivaFb : public teste::CasosFeriasColetiva {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FERIAS_COLETIVA(FeriasColetivaFb)

}  // namespace
