#include "wagecore/tests/support/CasosIntegracao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosIntegracao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
