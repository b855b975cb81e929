// The batch transfer and the admission type correction on Firebird.
#include "staffdesk/tests/support/CasosTransfFuncLote.h"

namespace {

class TransfFuncLoteFb : public teste::CasosTransfFuncLote {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_TRANSF_FUNC_LOTE(TransfFuncLoteFb)

}  // namespace
