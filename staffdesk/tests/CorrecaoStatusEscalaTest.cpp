// The teacher class-type status correction on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCorrecaoStatusEscala.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, StatusEscalaProfTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, StatusEscalaProfTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
