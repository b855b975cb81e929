// The health-plan consultation on PostgreSQL.
#include "staffdesk/tests/support/CasosFuncPlanoSaudeConsulta.h"

namespace {

class FuncPlanoSaudeConsultaPg : public teste::CasosFuncPlanoSaudeConsulta {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FUNC_PLANO_SAUDE_CONSULTA(FuncPlanoSaudeConsultaPg)

}  // namespace
