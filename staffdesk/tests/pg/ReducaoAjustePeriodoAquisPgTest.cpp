// The acquisition-period start correction on the PostgreSQL database.
#include "staffdesk/tests/support/CasosAjustePeriodoAquis.h"

namespace {

class AjustePAPg : public teste_ajuste_pa::CasosAjustePeriodoAquis {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_AJUSTE_PERIODO_AQUIS(AjustePAPg)

}  // namespace
