#include "wagecore/tests/support/CasosGravacaoNormal.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoNormal, ::testing::Values(pl::TTipoCon::FireBird));
}
