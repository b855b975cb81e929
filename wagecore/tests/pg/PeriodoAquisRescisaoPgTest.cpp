#include "wagecore/tests/support/CasosPeriodoAquisRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPeriodoAquisRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
