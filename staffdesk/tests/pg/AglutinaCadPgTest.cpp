// The merge of positions, scales and schedules on PostgreSQL.
#include "staffdesk/tests/support/CasosAglutinaCad.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AglutinaCadTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
