// The structure list, the event search in the base and the portal list on Firebird.
#include "staffdesk/tests/support/CasosConsultasEstruturaEvento.h"

namespace {

class ConsultasEstruturaEventoFb : public teste::CasosConsultasEstruturaEvento {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONSULTAS_ESTRUTURA_EVENTO(ConsultasEstruturaEventoFb)

}  // namespace
