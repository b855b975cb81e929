// The collective vacation and the complementary termination on a database
// made with the standard catalogue, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosColetivasCatalogo.h"

namespace {

class ColetivasCatalogoPg : public teste_coletivas::CasosCatalogo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_COLETIVAS_CATALOGO(ColetivasCatalogoPg)

}  // namespace
