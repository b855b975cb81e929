// The employer-contribution option utility on PostgreSQL.
#include "staffdesk/tests/support/CasosUtilitarioPatronal.h"

namespace teste_util_patronal {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, UtilPatronalFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
