// The provision and transport-voucher screens on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosTelasProvisaoVale.h"

namespace {

using namespace teste_telas_provisao;

class TelasProvisaoValePg : public CasosTelasProvisaoVale {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TELAS_PROVISAO_VALE(TelasProvisaoValePg)

}  // namespace
