/*
 * Binds the parameterized cases of the included header to PostgreSQL.
 */
#include "wagecore/tests/support/CasosDebitosPatronais.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosDebitosPatronais, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
