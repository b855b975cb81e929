// Clean-up of old variable events, profit sharing and alimony duplication on Firebird.
#include "staffdesk/tests/support/CasosEventosPeriferia.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, EventosPeriferia, ::testing::Values(pl::TTipoCon::FireBird));
}
