// The private-pension export through the host on the demo, embedded Firebird.
#include "staffdesk/tests/support/CasosPrevPrivDemo.h"

namespace {

class PrevPrivDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_PREVPRIV_DEMO(PrevPrivDemoFb)

}  // namespace
