/*
 * Instantiates the parameterized suites CasosBuilder and CasosLote once per database type,
 * Firebird and PostgreSQL.
 */
#include "BuilderCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosBuilder, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosBuilder, ::testing::Values(TTipoCon::PostgreSQL));
// The prefix can repeat because it must be unique only within one suite.
INSTANTIATE_TEST_SUITE_P(Firebird, CasosLote, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosLote, ::testing::Values(TTipoCon::PostgreSQL));
}
