// Provider-payment, contract, union and eSocial-layout field-expression
// functions on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosExpressoesCampo4.h"

using namespace teste;

namespace {

class ExpressoesCampo4Pg : public teste::CasosExpressoesCampo4 {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EXPRESSOES_CAMPO4_TERCEIROS(ExpressoesCampo4Pg)
CASOS_EXPRESSOES_CAMPO4_CONTRATOS(ExpressoesCampo4Pg)
CASOS_EXPRESSOES_CAMPO4_SINDICATOS(ExpressoesCampo4Pg)
CASOS_EXPRESSOES_CAMPO4_LEIAUTE(ExpressoesCampo4Pg)

}  // namespace
