// The collective-agreement adjustment run, draft grid and removal on PostgreSQL.
#include "staffdesk/tests/support/CasosReajusteDissidioLote.h"

namespace {

class ReajusteDissidioLotePg : public teste::CasosReajusteDissidioLote {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_REAJUSTE_DISSIDIO_LOTE(ReajusteDissidioLotePg)

}  // namespace
