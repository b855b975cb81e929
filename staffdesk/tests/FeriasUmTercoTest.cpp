// The one-third vacation bonus screen on Firebird.
#include "staffdesk/tests/support/CasosFeriasUmTerco.h"

namespace {

class FeriasUmTercoFb : public teste::CasosFeriasUmTerco {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FERIAS_UM_TERCO(FeriasUmTercoFb)

}  // namespace
