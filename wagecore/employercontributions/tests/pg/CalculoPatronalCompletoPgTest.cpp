/*
 * Runs the included header's parameterized suite with the PostgreSQL connection type.
 */
#include "wagecore/tests/support/CasosCalculoPatronalCompleto.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosCalculoPatronalCompleto, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
