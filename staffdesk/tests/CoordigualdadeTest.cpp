// The Coordigualdade file on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCoordigualdade.h"

namespace teste_coordigualdade {
INSTANTIATE_TEST_SUITE_P(Firebird, CoordigualdadeFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CoordigualdadeFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
