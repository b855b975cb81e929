#include "wagecore/tests/support/CasosIntegracao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosIntegracao, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosIntegracao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
