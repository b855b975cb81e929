/*
 * Runs the DebitoFGTS parameterized cases once on Firebird and once on PostgreSQL.
 */
#include "wagebase/tests/DebitoFGTSCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, DebitoFGTS, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, DebitoFGTS, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
