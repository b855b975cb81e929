// The payroll calculation screen on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosTelaCalculo.h"

namespace {

class TelaCalculoPg : public teste::CasosTelaCalculo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TELA_CALCULO(TelaCalculoPg)

}  // namespace
