// The eSocial maintenance screens on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosManutencaoeSocial.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ManutencaoeSocialTelas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ManutencaoeSocialTelas, ::testing::Values(pl::TTipoCon::PostgreSQL));
// A second fixture needs its own pair; prefixes may repeat across suites, not within one.
INSTANTIATE_TEST_SUITE_P(Firebird, ManutencaoeSocialTabelas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ManutencaoeSocialTabelas, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
