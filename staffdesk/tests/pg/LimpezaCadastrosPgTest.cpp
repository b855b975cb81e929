// The clean-up of registrations not in use on PostgreSQL.
#include "staffdesk/tests/support/CasosLimpezaCadastros.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LimpezaCadastrosTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
