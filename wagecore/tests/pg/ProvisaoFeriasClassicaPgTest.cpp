#include "wagecore/tests/support/CasosProvisaoFeriasClassica.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosProvisaoFeriasClassica, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
