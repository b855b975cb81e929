#include "wagecore/tests/support/CasosRegistrosCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRegistrosCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
