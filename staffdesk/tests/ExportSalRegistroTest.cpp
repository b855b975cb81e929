// What the bank export records and publishes, on the embedded Firebird database.
#include "staffdesk/tests/support/CasosExportSalRegistro.h"

namespace {

class ExportSalRegistroFb : public teste_registro::CasosExportSalRegistro {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EXPORT_SAL_REGISTRO(ExportSalRegistroFb)

}  // namespace
