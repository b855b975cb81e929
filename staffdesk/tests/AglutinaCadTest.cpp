// The merge of positions, scales and schedules on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosAglutinaCad.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, AglutinaCadTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AglutinaCadTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
