// The duplication of payments to third parties on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosTerceiroPgtoLcto.h"

namespace {

class TerceiroPgtoLctoPg : public teste_terceiro_pgto::CasosTerceiroPgtoLcto {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TERCEIRO_PGTO_LCTO(TerceiroPgtoLctoPg)

}  // namespace
