#include "wagecore/tests/support/CasosRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
