// The Coordigualdade file on Firebird.
#include "staffdesk/tests/support/CasosCoordigualdade.h"

namespace teste_coordigualdade {
INSTANTIATE_TEST_SUITE_P(Firebird, CoordigualdadeFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
