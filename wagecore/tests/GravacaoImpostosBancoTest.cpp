#include "wagecore/tests/support/CasosGravacaoImpostos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoImpostos, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoImpostos, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
