// The employer-contribution option utility on Firebird.
#include "staffdesk/tests/support/CasosUtilitarioPatronal.h"

namespace teste_util_patronal {
INSTANTIATE_TEST_SUITE_P(Firebird, UtilPatronalFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
