// The removal screens after eSocial processed what they remove, on the
// embedded Firebird database.
#include "staffdesk/tests/support/CasosRemocaoProcessadaeSocialDemo.h"

namespace {

class RemocaoProcessadaeSocialDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_REMOCAO_PROCESSADA_ESOCIAL_DEMO(RemocaoProcessadaeSocialDemoFb)

}  // namespace
