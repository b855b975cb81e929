#include "staffdesk/tests/support/CasosEventosPeriferia.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EventosPeriferia, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
