#include "wagecore/tests/support/CasosCalculoFolha.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCalculoFolha, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosCalculoFolha, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
