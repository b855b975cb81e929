// The automated-calculation field expressions and the assistant's entry on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosCalculoAutomatizadoAssistente.h"

namespace {

class CalculoAutomatizadoAssistentePg : public teste::CasosCalculoAutomatizadoAssistente {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CALCULO_AUTOMATIZADO_ASSISTENTE(CalculoAutomatizadoAssistentePg)

}  // namespace
