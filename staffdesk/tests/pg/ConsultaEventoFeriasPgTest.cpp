// The vacation events query on PostgreSQL.
#include "staffdesk/tests/support/CasosConsultaEventoFerias.h"

namespace {

class ConsultaEventoFeriasPg : public teste::CasosConsultaEventoFerias {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONSULTA_EVENTO_FERIAS(ConsultaEventoFeriasPg)

}  // namespace
