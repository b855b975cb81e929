// The generation, the bank export and the payslips beside a recalculation, and
// the screens' refusals and stops, on PostgreSQL
// (FOLHA_PG).
#include "staffdesk/tests/support/CasosEsperaTrava.h"
#include "staffdesk/tests/support/CasosHoleritesEDizeresDemo.h"
#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"

namespace {

class LeitoresAoLadoDoCalculoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_LEITORES_AO_LADO_DO_CALCULO(LeitoresAoLadoDoCalculoPg)
CASOS_ESPERA_TRAVA(LeitoresAoLadoDoCalculoPg)
CASOS_HOLERITES_E_DIZERES(LeitoresAoLadoDoCalculoPg)

}  // namespace
