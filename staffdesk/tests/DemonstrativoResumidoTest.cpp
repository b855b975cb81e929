// The summarized calculation statement on Firebird.
#include "staffdesk/tests/support/CasosDemonstrativoResumido.h"

namespace {

class DemonstrativoResumidoFb : public teste::CasosDemonstrativoResumido {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_DEMONSTRATIVO_RESUMIDO(DemonstrativoResumidoFb)

}  // namespace
