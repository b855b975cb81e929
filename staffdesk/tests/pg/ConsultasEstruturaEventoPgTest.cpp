// The structure list, the event search in the base and the portal list on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosConsultasEstruturaEvento.h"

namespace {

class ConsultasEstruturaEventoPg : public teste::CasosConsultasEstruturaEvento {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONSULTAS_ESTRUTURA_EVENTO(ConsultasEstruturaEventoPg)

}  // namespace
