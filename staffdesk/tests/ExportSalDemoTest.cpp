// The bank salary export screen paying the demo payroll on the embedded Firebird database.
#include "staffdesk/tests/support/CasosExportSalDemo.h"

namespace {

class ExportSalDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EXPORT_SAL_DEMO(ExportSalDemoFb)

}  // namespace
