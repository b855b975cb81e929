/*
 * Runs the statistics tests once on Firebird and once on PostgreSQL.
 */
#include "EstatisticasCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosEstatisticas, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosEstatisticas, ::testing::Values(TTipoCon::PostgreSQL));
}
