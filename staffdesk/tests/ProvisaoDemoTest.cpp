// The demo's provisions through the provision screens on Firebird.
#include "staffdesk/tests/support/CasosProvisaoAno.h"
#include "staffdesk/tests/support/CasosProvisaoDemo.h"

namespace {

class ProvisaoDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_PROVISAO_DEMO(ProvisaoDemoFb)
CASOS_PROVISAO_ANO(ProvisaoDemoFb)

}  // namespace
