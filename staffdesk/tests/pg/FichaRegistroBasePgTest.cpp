// The record-sheet base and its loaders on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosFichaRegistroBase.h"
#include "staffdesk/tests/support/CasosFichaRegistroEventos.h"

namespace {

class FichaRegistroBasePg : public teste::CasosFichaRegistroBase {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FICHA_REGISTRO_BASE(FichaRegistroBasePg)
CASOS_FICHA_REGISTRO_EVENTOS(FichaRegistroBasePg)

}  // namespace
