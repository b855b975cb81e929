#include "wagecore/tests/support/CasosRascunhoDissidio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRascunhoDissidio, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
