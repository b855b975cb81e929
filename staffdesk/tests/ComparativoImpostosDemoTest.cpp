// The tax comparison of the demo company through the host, on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosComparativoImpostosDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ComparativoImpostosDemo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ComparativoImpostosDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
