// The collective-agreement adjustment run, draft grid and removal on FireBird.
#include "staffdesk/tests/support/CasosReajusteDissidioLote.h"

namespace {

class ReajusteDissidioLoteFb : public teste::CasosReajusteDissidioLote {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_REAJUSTE_DISSIDIO_LOTE(ReajusteDissidioLoteFb)

}  // namespace
