// The integration of imported calculation events on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosIntegrarImportCalculo.h"

namespace {

class IntegrarImportCalculoPg : public teste::CasosIntegrarImportCalculo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_INTEGRAR_IMPORT_CALCULO(IntegrarImportCalculoPg)

}  // namespace
