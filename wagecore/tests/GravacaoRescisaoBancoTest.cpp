/*
 * Runs the parameterized cases of two included suites against each database type. The Firebird and
 * PostgreSQL prefixes keep the two instantiations of a suite apart in test names and filters.
 */
#include "wagecore/tests/support/CasosGravacaoRescisao.h"
#include "wagecore/tests/support/CasosMemoriaRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoRescisao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosMemoriaRescisao, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosMemoriaRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
