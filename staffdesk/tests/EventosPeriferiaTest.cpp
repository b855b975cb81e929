// Clean-up of old variable events, profit sharing and alimony duplication on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosEventosPeriferia.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, EventosPeriferia, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EventosPeriferia, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
