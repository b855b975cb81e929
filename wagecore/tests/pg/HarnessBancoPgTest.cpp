#include "wagecore/tests/support/CasosHarnessBanco.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosHarnessBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
