// The screens beside the automated run on Firebird.
#include "staffdesk/tests/support/CasosCalcAutoPeriferia.h"

namespace {

class CalcAutoPeriferiaFb : public teste_calcauto::CasosCalcAutoPeriferia {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

using namespace teste_calcauto;
CASOS_CALC_AUTO_PERIFERIA(CalcAutoPeriferiaFb)

}  // namespace
