/*
 * Runs the parameterised CasosDissidioUtil suite twice, once with FireBird and once with
 * PostgreSQL.
 */
#include "wagecore/tests/support/CasosDissidioUtil.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosDissidioUtil, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosDissidioUtil, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
