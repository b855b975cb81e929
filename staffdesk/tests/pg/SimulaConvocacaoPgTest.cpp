#include "staffdesk/tests/support/CasosSimulaConvocacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SimulaConvocacao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
