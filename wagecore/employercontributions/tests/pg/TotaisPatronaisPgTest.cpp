/*
 * Gives the included header's parameterized cases PostgreSQL as their connection type.
 */
#include "wagecore/tests/support/CasosTotaisPatronais.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosTotaisPatronais, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
