#include "wagecore/tests/support/CasosCalculoPatronalCompleto.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCalculoPatronalCompleto, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosCalculoPatronalCompleto, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
