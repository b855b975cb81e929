// The negative RAIS on the government's page, on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosRaisWeb.h"

namespace teste_rais_web {
INSTANTIATE_TEST_SUITE_P(Firebird, RaisWebFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RaisWebFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
