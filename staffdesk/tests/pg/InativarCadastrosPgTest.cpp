// The inactivation of company registration histories on PostgreSQL.
#include "staffdesk/tests/support/CasosInativarCadastros.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, InativarCadastrosTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
