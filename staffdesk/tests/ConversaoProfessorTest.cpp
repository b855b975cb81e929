// The conversion of old-model teacher contracts on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosConversaoProfessor.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ConvProfTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ConvProfTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
