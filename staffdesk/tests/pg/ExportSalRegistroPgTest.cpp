// What the bank export records and publishes, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosExportSalRegistro.h"

namespace {

class ExportSalRegistroPg : public teste_registro::CasosExportSalRegistro {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EXPORT_SAL_REGISTRO(ExportSalRegistroPg)

}  // namespace
