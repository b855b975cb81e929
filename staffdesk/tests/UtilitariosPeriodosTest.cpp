// The correction utilities' catalogue and period tools on Firebird.
#include "staffdesk/tests/support/CasosUtilitariosPeriodos.h"

namespace {

class UtilitariosPeriodosFb : public teste::CasosUtilitariosPeriodos {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_UTILITARIOS_PERIODOS(UtilitariosPeriodosFb)

}  // namespace
