// The batch transfer and the admission type correction on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosTransfFuncLote.h"

namespace {

class TransfFuncLotePg : public teste::CasosTransfFuncLote {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TRANSF_FUNC_LOTE(TransfFuncLotePg)

}  // namespace
