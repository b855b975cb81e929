// The inactivation of company registration histories on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosInativarCadastros.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, InativarCadastrosTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, InativarCadastrosTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
