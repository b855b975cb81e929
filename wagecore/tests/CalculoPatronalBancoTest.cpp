#include "wagecore/tests/support/CasosCalculoPatronal.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCalculoPatronal, ::testing::Values(pl::TTipoCon::FireBird));
}
