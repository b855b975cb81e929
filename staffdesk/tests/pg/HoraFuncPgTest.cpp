// The employee hours consultation on PostgreSQL.
#include "staffdesk/tests/support/CasosHoraFunc.h"

namespace {

class HoraFuncPg : public teste::CasosHoraFunc {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_HORA_FUNC(HoraFuncPg)

}  // namespace
