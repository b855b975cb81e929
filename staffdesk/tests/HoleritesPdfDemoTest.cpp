// The demo's June payslips printed as PDF through the host, embedded Firebird.
#include "staffdesk/tests/support/CasosHoleritesPdfDemo.h"

namespace {

class HoleritesPdfDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_HOLERITES_PDF_DEMO(HoleritesPdfDemoFb)

}  // namespace
