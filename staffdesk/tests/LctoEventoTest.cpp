// Event grid of the postings into previous periods on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosLctoEvento.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LctoEvento, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LctoEvento, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
