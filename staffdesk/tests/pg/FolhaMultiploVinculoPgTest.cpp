// Two contracts of one person in one payroll run, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosFolhaMultiploVinculo.h"

namespace {

class FolhaMultiploVinculoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FOLHA_MULTIPLO_VINCULO(FolhaMultiploVinculoPg)

}  // namespace
