// Absence grid of the postings into previous periods on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosLctoAfast.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LctoAfast, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LctoAfast, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
