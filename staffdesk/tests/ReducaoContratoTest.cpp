// The agreement screen and its recording run on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosReducaoContrato.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ReducaoContrato, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ReducaoContrato, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
