// The one-third vacation bonus screen on PostgreSQL.
#include "staffdesk/tests/support/CasosFeriasUmTerco.h"

namespace {

class FeriasUmTercoPg : public teste::CasosFeriasUmTerco {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FERIAS_UM_TERCO(FeriasUmTercoPg)

}  // namespace
