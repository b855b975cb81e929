// The voucher duplication on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosValeDupl.h"

namespace {

class ValeDuplPg : public teste_vale_dupl::CasosValeDupl {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_VALE_DUPL(ValeDuplPg)

}  // namespace
