// The meal and benefit calculation screens on Firebird.
#include "staffdesk/tests/support/CasosCalculoRefeicaoBeneficio.h"

namespace {

using namespace teste_refeicao_beneficio;

class CalculoRefeicaoBeneficioFb : public CasosCalculoRefeicaoBeneficio {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CALCULO_REFEICAO_BENEFICIO(CalculoRefeicaoBeneficioFb)

}  // namespace
