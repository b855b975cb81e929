// The duplicate-person review and merge on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosUnificaPessoa.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, UnificaPessoaTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, UnificaPessoaTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
