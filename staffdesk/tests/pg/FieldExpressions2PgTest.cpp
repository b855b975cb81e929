// Period, event, look-up and GPS field-expression functions on PostgreSQL
// (FOLHA_PG).
#include "staffdesk/tests/support/CasosExpressoesCampo2.h"

using namespace teste;

namespace {

class ExpressoesCampo2Pg : public teste::CasosExpressoesCampo2 {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EXPRESSOES_CAMPO2(ExpressoesCampo2Pg)
CASOS_EXPRESSOES_CAMPO2_CONSULTAS(ExpressoesCampo2Pg)
CASOS_EXPRESSOES_CAMPO2_GPS(ExpressoesCampo2Pg)
CASOS_EXPRESSOES_CAMPO2_CADASTRO(ExpressoesCampo2Pg)

}  // namespace
