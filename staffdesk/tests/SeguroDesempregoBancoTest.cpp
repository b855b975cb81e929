// The unemployment-insurance request file on the embedded Firebird database.
#include "staffdesk/tests/support/CasosSeguroDesemprego.h"

namespace {

class SeguroDesempregoFb : public teste_seguro::CasosSeguroDesemprego {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_SEGURO_DESEMPREGO(SeguroDesempregoFb)

}  // namespace
