// The vacation events query on Firebird.
#include "staffdesk/tests/support/CasosConsultaEventoFerias.h"

namespace {

class ConsultaEventoFeriasFb : public teste::CasosConsultaEventoFerias {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONSULTA_EVENTO_FERIAS(ConsultaEventoFeriasFb)

}  // namespace
