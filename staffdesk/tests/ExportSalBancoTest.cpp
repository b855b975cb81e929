// The bank salary export screen on the embedded Firebird database.
#include "staffdesk/tests/support/CasosExportSal.h"

namespace {

class ExportSalFb : public teste_exportsal::CasosExportSal {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EXPORT_SAL(ExportSalFb)

}  // namespace
