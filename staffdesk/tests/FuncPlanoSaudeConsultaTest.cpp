// The health-plan consultation on Firebird.
#include "staffdesk/tests/support/CasosFuncPlanoSaudeConsulta.h"

namespace {

class FuncPlanoSaudeConsultaFb : public teste::CasosFuncPlanoSaudeConsulta {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FUNC_PLANO_SAUDE_CONSULTA(FuncPlanoSaudeConsultaFb)

}  // namespace
