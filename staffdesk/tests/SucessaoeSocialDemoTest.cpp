// The life of the demo's S-1200 after a recalculation, on Firebird.
#include "staffdesk/tests/support/CasosSucessaoeSocialDemo.h"

namespace {

class SucessaoeSocialDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_SUCESSAO_ESOCIAL_DEMO(SucessaoeSocialDemoFb)

}  // namespace
