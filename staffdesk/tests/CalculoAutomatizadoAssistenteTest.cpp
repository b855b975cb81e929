// The automated-calculation field expressions and the assistant's entry on Firebird.
#include "staffdesk/tests/support/CasosCalculoAutomatizadoAssistente.h"

namespace {

class CalculoAutomatizadoAssistenteFb : public teste::CasosCalculoAutomatizadoAssistente {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CALCULO_AUTOMATIZADO_ASSISTENTE(CalculoAutomatizadoAssistenteFb)

}  // namespace
