// The agreement calculation check screens on PostgreSQL.
#include "staffdesk/tests/support/CasosConferenciaCalcDissidio.h"

namespace {

class ConferenciaCalcDissidioPg : public teste::CasosConferenciaCalcDissidio {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONFERENCIA_CALC_DISSIDIO(ConferenciaCalcDissidioPg)

}  // namespace
