#include "staffdesk/tests/support/CasosGeradorEventosPeriodicos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, GeradorEventosPeriodicos, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
