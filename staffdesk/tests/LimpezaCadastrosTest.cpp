// The clean-up of registrations not in use on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosLimpezaCadastros.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LimpezaCadastrosTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LimpezaCadastrosTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
