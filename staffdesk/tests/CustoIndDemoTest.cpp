// The payroll cost statement of the demo company through the host, on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCustoIndDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CustoIndDemo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CustoIndDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
