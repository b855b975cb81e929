// The acquisition-period start correction on the embedded Firebird database.
#include "staffdesk/tests/support/CasosAjustePeriodoAquis.h"

namespace {

class AjustePAFb : public teste_ajuste_pa::CasosAjustePeriodoAquis {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_AJUSTE_PERIODO_AQUIS(AjustePAFb)

}  // namespace
