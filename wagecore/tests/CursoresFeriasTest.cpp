#include "wagecore/tests/support/CasosFerias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosFerias, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosFerias, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
