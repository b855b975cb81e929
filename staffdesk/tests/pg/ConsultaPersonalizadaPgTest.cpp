// A custom consultation run by the payroll's runner on PostgreSQL.
#include "staffdesk/tests/support/CasosConsultaPersonalizada.h"

namespace {

class ConsultaPersonalizadaPg : public teste::CasosConsultaPersonalizada {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONSULTA_PERSONALIZADA(ConsultaPersonalizadaPg)

}  // namespace
