// The salary history entry on Firebird.
#include "staffdesk/tests/support/CasosLancSalario.h"

namespace {

class LancSalarioFb : public teste::CasosLancSalario {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_LANC_SALARIO(LancSalarioFb)

}  // namespace
