// Paying the demo payroll on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosPagamentoDemo.h"

namespace {

class PagamentoDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_PAGAMENTO_DEMO(PagamentoDemoPg)

}  // namespace
