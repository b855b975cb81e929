// The salary history entry on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosLancSalario.h"

namespace {

class LancSalarioPg : public teste::CasosLancSalario {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_LANC_SALARIO(LancSalarioPg)

}  // namespace
