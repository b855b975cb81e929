// The multiple calculation test run on the demo on Firebird.
#include "staffdesk/tests/support/CasosExecucaoMultiplaCalculo.h"

namespace {

class ExecucaoMultiplaFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EXECUCAO_MULTIPLA_CALCULO(ExecucaoMultiplaFb)

}  // namespace
