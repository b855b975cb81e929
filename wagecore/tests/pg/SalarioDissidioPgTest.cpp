#include "wagecore/tests/support/CasosSalarioDissidio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosSalarioDissidio, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
