#include "wagecore/tests/support/CasosFerias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosFerias, ::testing::Values(pl::TTipoCon::FireBird));
}
