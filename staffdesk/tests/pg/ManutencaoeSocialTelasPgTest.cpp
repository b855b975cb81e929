// The eSocial maintenance screens on PostgreSQL.
#include "staffdesk/tests/support/CasosManutencaoeSocial.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ManutencaoeSocialTelas, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ManutencaoeSocialTabelas, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
