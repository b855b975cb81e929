// The meal and benefit calculation screens on PostgreSQL.
#include "staffdesk/tests/support/CasosCalculoRefeicaoBeneficio.h"

namespace {

using namespace teste_refeicao_beneficio;

class CalculoRefeicaoBeneficioPg : public CasosCalculoRefeicaoBeneficio {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CALCULO_REFEICAO_BENEFICIO(CalculoRefeicaoBeneficioPg)

}  // namespace
