#include "wagecore/tests/support/CasosPeriodoAquisRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPeriodoAquisRescisao, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPeriodoAquisRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
