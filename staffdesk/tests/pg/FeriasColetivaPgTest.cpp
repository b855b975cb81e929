// The collective-vacation screen on PostgreSQL.
#include "staffdesk/tests/support/CasosFeriasColetiva.h"

namespace {

class FeriasColetivaPg : public teste::CasosFeriasColetiva {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FERIAS_COLETIVA(FeriasColetivaPg)

}  // namespace
