#include "wagecore/tests/support/CasosGravacaoIntermitente.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoIntermitente, ::testing::Values(pl::TTipoCon::FireBird));
}
