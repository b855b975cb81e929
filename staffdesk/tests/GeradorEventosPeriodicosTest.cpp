// The periodic eSocial events generator on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosGeradorEventosPeriodicos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, GeradorEventosPeriodicos, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, GeradorEventosPeriodicos, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
