// The import of the PIS allowance file on the embedded Firebird database.
#include "staffdesk/tests/support/CasosImportSXPIS.h"

namespace {

class DeclSxpisFb : public teste_sxpis::CasosImportSXPIS {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_IMPORT_SXPIS(DeclSxpisFb)

}  // namespace
