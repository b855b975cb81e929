#include "wagecore/tests/support/CasosProvisao13.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosProvisao13, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
