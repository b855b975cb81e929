// The eSocial transactions and maternity-pay reports on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosRelatorioseSocial.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, RelatorioseSocialTelas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelatorioseSocialTelas, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
