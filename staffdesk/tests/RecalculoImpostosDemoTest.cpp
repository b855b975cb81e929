// The tax recalculation over companies end to end on the demo (Firebird).
#include "staffdesk/tests/support/CasosRecalculoImpostosDemo.h"

namespace {

class RecalculoImpostosDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_RECALCULO_IMPOSTOS_DEMO(RecalculoImpostosDemoFb)

}  // namespace
