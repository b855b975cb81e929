/*
 * Binds three parameterised suites to two connection types, so each of their cases runs once per
 * type. The instance name, Firebird or PostgreSQL, becomes part of the test name: it lets a filter
 * pick one database and must stay unique within a suite.
 */
#include "wagecore/tests/support/CasosProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravarProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCursoresProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRegrasProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravarProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosCursoresProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRegrasProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
