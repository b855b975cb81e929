// The periodic eSocial events screen and its parameter panel on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosTelaEventosPeriodicos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, TelaPeriodicoseSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, TelaPeriodicoseSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
