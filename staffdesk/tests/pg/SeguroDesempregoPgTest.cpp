// The unemployment-insurance request file on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosSeguroDesemprego.h"

namespace {

class SeguroDesempregoPg : public teste_seguro::CasosSeguroDesemprego {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_SEGURO_DESEMPREGO(SeguroDesempregoPg)

}  // namespace
