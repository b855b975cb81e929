#include "wagecore/tests/support/CasosGravacaoIntermitente.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoIntermitente, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoIntermitente, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
