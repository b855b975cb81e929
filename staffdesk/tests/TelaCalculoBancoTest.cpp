// The payroll calculation screen on Firebird.
#include "staffdesk/tests/support/CasosTelaCalculo.h"

namespace {

class TelaCalculoFb : public teste::CasosTelaCalculo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_TELA_CALCULO(TelaCalculoFb)

}  // namespace
