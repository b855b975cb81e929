// The vacation and 13th-salary event differences consultation on Firebird.
#include "staffdesk/tests/support/CasosCalculoEventoDif.h"

namespace {

class CalculoEventoDifFb : public teste::CasosCalculoEventoDif {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CALCULO_EVENTO_DIF(CalculoEventoDifFb)

}  // namespace
