#include "wagecore/tests/support/CasosGravacaoImpostos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoImpostos, ::testing::Values(pl::TTipoCon::FireBird));
}
