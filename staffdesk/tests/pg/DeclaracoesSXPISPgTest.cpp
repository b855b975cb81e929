// The import of the PIS allowance file on the PostgreSQL database.
#include "staffdesk/tests/support/CasosImportSXPIS.h"

namespace {

class DeclSxpisPg : public teste_sxpis::CasosImportSXPIS {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_IMPORT_SXPIS(DeclSxpisPg)

}  // namespace
