#include "wagecore/tests/support/CasosCalculoPatronalCompleto.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCalculoPatronalCompleto, ::testing::Values(pl::TTipoCon::FireBird));
}
