// Period, event, look-up and GPS field-expression functions on Firebird.
#include "staffdesk/tests/support/CasosExpressoesCampo2.h"

using namespace teste;

namespace {

class ExpressoesCampo2Fb : public teste::CasosExpressoesCampo2 {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EXPRESSOES_CAMPO2(ExpressoesCampo2Fb)
CASOS_EXPRESSOES_CAMPO2_CONSULTAS(ExpressoesCampo2Fb)
CASOS_EXPRESSOES_CAMPO2_GPS(ExpressoesCampo2Fb)
CASOS_EXPRESSOES_CAMPO2_CADASTRO(ExpressoesCampo2Fb)

}  // namespace
