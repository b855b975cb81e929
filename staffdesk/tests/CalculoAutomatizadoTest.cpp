// The automated payroll run on Firebird.
#include "staffdesk/tests/support/CasosCalculoAutomatizado.h"

namespace {

using namespace teste_calcauto;

class CalculoAutomatizadoFb : public teste_calcauto::CasosCalculoAutomatizado {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CALCULO_AUTOMATIZADO(CalculoAutomatizadoFb)

}  // namespace
