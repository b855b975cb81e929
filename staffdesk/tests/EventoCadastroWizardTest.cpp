// Event duplication wizard on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosEventoCadastroWizard.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosEventoCadastroWizard, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosEventoCadastroWizard, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
