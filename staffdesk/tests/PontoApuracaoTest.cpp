// The hours tally screen on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosPontoApuracao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, PontoApuracao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PontoApuracao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
