// The negative RAIS on the government's page, on PostgreSQL.
#include "staffdesk/tests/support/CasosRaisWeb.h"

namespace teste_rais_web {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RaisWebFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
