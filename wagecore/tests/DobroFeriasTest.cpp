/*
 * Instantiates the parameterised CasosDobroFerias suite per database type: one FireBird run, one
 * PostgreSQL run.
 */
#include "wagecore/tests/support/CasosDobroFerias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosDobroFerias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosDobroFerias, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
