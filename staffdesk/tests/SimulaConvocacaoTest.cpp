// The convocation simulation on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosSimulaConvocacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, SimulaConvocacao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SimulaConvocacao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
