// The vacation, accounting-table and other-company field functions that read
// the database, on Firebird.
#include "staffdesk/tests/support/CasosExpressoesFerias.h"

namespace {

class ExpressoesFeriasFb : public teste::CasosExpressoesFerias {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EXPRESSOES_FERIAS(ExpressoesFeriasFb)

}  // namespace
