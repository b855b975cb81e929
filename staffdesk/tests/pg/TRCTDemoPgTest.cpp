// The demo's termination forms printed as PDF through the host, PostgreSQL.
#include "staffdesk/tests/support/CasosTRCTDemo.h"

namespace {

class TRCTDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TRCT_DEMO(TRCTDemoPg)

}  // namespace
