#include "wagecore/tests/support/CasosTotaisPatronais.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosTotaisPatronais, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosTotaisPatronais, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
