// The demo's eSocial events received in transaction order by a reader of
// eSocial's rules, on the embedded Firebird database.
#include "staffdesk/tests/support/CasosRecepcaoeSocialDemo.h"

namespace {

class RecepcaoeSocialDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_RECEPCAO_ESOCIAL_DEMO(RecepcaoeSocialDemoFb)

}  // namespace
