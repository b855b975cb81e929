/*
 * Runs the shared CalculoIntermitente cases with PostgreSQL as the parameter.
 */
#include "staffdesk/tests/support/CasosCalculoIntermitente.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CalculoIntermitente, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
