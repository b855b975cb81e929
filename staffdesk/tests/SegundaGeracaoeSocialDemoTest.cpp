// The demo's eSocial events generated a second time after a change, read
// back in transaction order by a reader of eSocial's rules, on the
// embedded Firebird database.
#include "staffdesk/tests/support/CasosSegundaGeracaoeSocialDemo.h"

namespace {

class SegundaGeracaoeSocialDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_SEGUNDA_GERACAO_ESOCIAL_DEMO(SegundaGeracaoeSocialDemoFb)

}  // namespace
