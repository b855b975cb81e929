// The provision and transport-voucher screens on Firebird.
#include "staffdesk/tests/support/CasosTelasProvisaoVale.h"

namespace {

using namespace teste_telas_provisao;

class TelasProvisaoValeFb : public CasosTelasProvisaoVale {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_TELAS_PROVISAO_VALE(TelasProvisaoValeFb)

}  // namespace
