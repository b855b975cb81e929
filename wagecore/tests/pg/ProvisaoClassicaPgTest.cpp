#include "wagecore/tests/support/CasosProvisaoClassica.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosProvisaoClassica, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
