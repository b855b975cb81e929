#include "wagecore/tests/support/CasosIrrf081OutrosContratos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosIrrf081OutrosContratos, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
