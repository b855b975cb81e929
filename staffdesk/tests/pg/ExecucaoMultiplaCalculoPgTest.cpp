// The multiple calculation test run on the demo on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosExecucaoMultiplaCalculo.h"

namespace {

class ExecucaoMultiplaPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EXECUCAO_MULTIPLA_CALCULO(ExecucaoMultiplaPg)

}  // namespace
