// The generation, the bank export and the payslips beside a recalculation, and
// the screens' refusals and stops, on the embedded
// Firebird database.
#include "staffdesk/tests/support/CasosEsperaTrava.h"
#include "staffdesk/tests/support/CasosHoleritesEDizeresDemo.h"
#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"

namespace {

class LeitoresAoLadoDoCalculoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_LEITORES_AO_LADO_DO_CALCULO(LeitoresAoLadoDoCalculoFb)
CASOS_ESPERA_TRAVA(LeitoresAoLadoDoCalculoFb)
CASOS_HOLERITES_E_DIZERES(LeitoresAoLadoDoCalculoFb)

}  // namespace
