// The automated payroll run on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosCalculoAutomatizado.h"

namespace {

using namespace teste_calcauto;

class CalculoAutomatizadoPg : public teste_calcauto::CasosCalculoAutomatizado {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CALCULO_AUTOMATIZADO(CalculoAutomatizadoPg)

}  // namespace
