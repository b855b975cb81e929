#include "wagecore/tests/support/CasosCalculoFolha.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCalculoFolha, ::testing::Values(pl::TTipoCon::FireBird));
}
