#include "wagecore/tests/support/CasosValidarPeriodo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosValidarPeriodo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
