// The bank salary export screen paying the demo payroll on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosExportSalDemo.h"

namespace {

class ExportSalDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EXPORT_SAL_DEMO(ExportSalDemoPg)

}  // namespace
