// The generation and the bank export beside a recalculation on the embedded
// Firebird database.
#include "staffdesk/tests/support/CasosEsperaTrava.h"
#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"

namespace {

class LeitoresAoLadoDoCalculoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_LEITORES_AO_LADO_DO_CALCULO(LeitoresAoLadoDoCalculoFb)
CASOS_ESPERA_TRAVA(LeitoresAoLadoDoCalculoFb)

}  // namespace
