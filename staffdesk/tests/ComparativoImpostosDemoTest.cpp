// The tax comparison of the demo company through the host, on Firebird.
#include "staffdesk/tests/support/CasosComparativoImpostosDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ComparativoImpostosDemo, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
