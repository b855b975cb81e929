// The reduction of the monthly IRRF of 2026 through the calculation screen, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosReducaoIRRF.h"

namespace {

class FolhaReducaoIRRFPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_REDUCAO_IRRF(FolhaReducaoIRRFPg)

}  // namespace
