// Provider-payment, contract, union and eSocial-layout field-expression
// functions on Firebird.
#include "staffdesk/tests/support/CasosExpressoesCampo4.h"

using namespace teste;

namespace {

class ExpressoesCampo4Fb : public teste::CasosExpressoesCampo4 {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EXPRESSOES_CAMPO4_TERCEIROS(ExpressoesCampo4Fb)
CASOS_EXPRESSOES_CAMPO4_CONTRATOS(ExpressoesCampo4Fb)
CASOS_EXPRESSOES_CAMPO4_SINDICATOS(ExpressoesCampo4Fb)
CASOS_EXPRESSOES_CAMPO4_LEIAUTE(ExpressoesCampo4Fb)

}  // namespace
