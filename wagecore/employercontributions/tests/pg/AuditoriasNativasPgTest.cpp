/*
 * Instantiates the two parameterized suites of the included header with the PostgreSQL connection
 * type.
 */
#include "wagecore/tests/support/CasosAuditoriasNativas.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosAuditoriasNativas, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosInserirAuditoria, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
