// The collective-agreement adjustment screen on PostgreSQL.
#include "staffdesk/tests/support/CasosReajusteDissidio.h"

namespace {

class ReajusteDissidioPg : public teste::CasosReajusteDissidio {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_REAJUSTE_DISSIDIO(ReajusteDissidioPg)

}  // namespace
