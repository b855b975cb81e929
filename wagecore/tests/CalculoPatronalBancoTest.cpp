#include "wagecore/tests/support/CasosCalculoPatronal.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCalculoPatronal, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosCalculoPatronal, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
