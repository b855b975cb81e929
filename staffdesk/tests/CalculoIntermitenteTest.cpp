// Intermittent receipts and their calculation on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCalculoIntermitente.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CalculoIntermitente, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CalculoIntermitente, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
