// The vacation paid in several instalments on Firebird.
#include "staffdesk/tests/support/CasosFeriasMultiplosPagamentos.h"

namespace {

class FeriasMultiplosPagamentosFb : public teste::CasosFeriasMultiplosPagamentos {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FERIAS_MULTIPLOS_PAGAMENTOS(FeriasMultiplosPagamentosFb)

}  // namespace
