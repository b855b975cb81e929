#include "wagecore/tests/support/CasosProvisaoFeriasClassica.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosProvisaoFeriasClassica, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
