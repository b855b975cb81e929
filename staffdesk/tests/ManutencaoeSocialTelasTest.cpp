// The eSocial maintenance screens on Firebird.
#include "staffdesk/tests/support/CasosManutencaoeSocial.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ManutencaoeSocialTelas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, ManutencaoeSocialTabelas, ::testing::Values(pl::TTipoCon::FireBird));
}
