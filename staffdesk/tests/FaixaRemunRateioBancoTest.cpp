// The remuneration-band and collective apportionment screens on Firebird.
#include "staffdesk/tests/support/CasosFaixaRemunRateio.h"

namespace {

class FaixaRemunRateioFb : public teste::CasosFaixaRemunRateio {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FAIXA_REMUN_RATEIO(FaixaRemunRateioFb)

}  // namespace
