#include "wagecore/tests/support/CasosGravacaoNormal.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoNormal, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoNormal, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
