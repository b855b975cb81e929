#include "wagecore/tests/support/CasosPreCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPreCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
