// The ITRD quotations and the GRFC late-payment correction on PostgreSQL
// (FOLHA_PG).
#include "staffdesk/tests/support/CasosITRDGRFC.h"

namespace {

class ItrdGrfcPg : public teste_itrd::CasosITRDGRFC {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_ITRD_GRFC(ItrdGrfcPg)

}  // namespace
