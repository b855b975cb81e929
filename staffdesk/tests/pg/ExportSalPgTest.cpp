// The bank salary export screen on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosExportSal.h"

namespace {

class ExportSalPg : public teste_exportsal::CasosExportSal {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EXPORT_SAL(ExportSalPg)

}  // namespace
