// The teacher class-type status correction on PostgreSQL.
#include "staffdesk/tests/support/CasosCorrecaoStatusEscala.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, StatusEscalaProfTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
