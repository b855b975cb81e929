#include "wagecore/tests/support/CasosINSSEmpresa.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosINSSEmpresa, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
