#include "wagecore/tests/support/CasosSalarioDissidio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosSalarioDissidio, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosSalarioDissidio, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
