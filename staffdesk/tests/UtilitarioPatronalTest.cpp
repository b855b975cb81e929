// The employer-contribution option utility on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosUtilitarioPatronal.h"

namespace teste_util_patronal {
INSTANTIATE_TEST_SUITE_P(Firebird, UtilPatronalFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, UtilPatronalFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
