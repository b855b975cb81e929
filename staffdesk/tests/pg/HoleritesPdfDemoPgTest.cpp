// The demo's June payslips printed as PDF through the host, PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosHoleritesPdfDemo.h"

namespace {

class HoleritesPdfDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_HOLERITES_PDF_DEMO(HoleritesPdfDemoPg)

}  // namespace
