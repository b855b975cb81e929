// Paying the demo payroll on the embedded Firebird database.
#include "staffdesk/tests/support/CasosPagamentoDemo.h"

namespace {

class PagamentoDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_PAGAMENTO_DEMO(PagamentoDemoFb)

}  // namespace
