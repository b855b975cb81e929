// The generation and the bank export beside a recalculation on PostgreSQL
// (FOLHA_PG).
#include "staffdesk/tests/support/CasosEsperaTrava.h"
#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"

namespace {

class LeitoresAoLadoDoCalculoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_LEITORES_AO_LADO_DO_CALCULO(LeitoresAoLadoDoCalculoPg)
CASOS_ESPERA_TRAVA(LeitoresAoLadoDoCalculoPg)

}  // namespace
