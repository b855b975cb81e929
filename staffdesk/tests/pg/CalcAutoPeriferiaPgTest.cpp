// The screens beside the automated run on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosCalcAutoPeriferia.h"

namespace {

class CalcAutoPeriferiaPg : public teste_calcauto::CasosCalcAutoPeriferia {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

using namespace teste_calcauto;
CASOS_CALC_AUTO_PERIFERIA(CalcAutoPeriferiaPg)

}  // namespace
