#include "wagecore/tests/support/CasosEventosDoCalculo.h"

namespace teste_eventos_calculo {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosEventosDoCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}
