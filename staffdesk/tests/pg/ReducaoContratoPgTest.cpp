// The agreement screen and its recording run on PostgreSQL.
#include "staffdesk/tests/support/CasosReducaoContrato.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ReducaoContrato, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
