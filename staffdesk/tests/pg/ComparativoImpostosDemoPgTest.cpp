// The tax comparison of the demo company through the host, on PostgreSQL.
#include "staffdesk/tests/support/CasosComparativoImpostosDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ComparativoImpostosDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
