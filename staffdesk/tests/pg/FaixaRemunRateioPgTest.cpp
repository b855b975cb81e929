// The remuneration-band and collective apportionment screens on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosFaixaRemunRateio.h"

namespace {

class FaixaRemunRateioPg : public teste::CasosFaixaRemunRateio {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FAIXA_REMUN_RATEIO(FaixaRemunRateioPg)

}  // namespace
