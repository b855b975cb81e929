// The vacation paid in several instalments on PostgreSQL.
#include "staffdesk/tests/support/CasosFeriasMultiplosPagamentos.h"

namespace {

class FeriasMultiplosPagamentosPg : public teste::CasosFeriasMultiplosPagamentos {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FERIAS_MULTIPLOS_PAGAMENTOS(FeriasMultiplosPagamentosPg)

}  // namespace
