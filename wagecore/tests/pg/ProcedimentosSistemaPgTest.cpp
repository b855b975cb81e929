#include "wagecore/tests/support/CasosProcedimentosSistema.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosProcedimentosSistema, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
