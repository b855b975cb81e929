#include "wagecore/tests/support/CasosGravacaoRecalculoImpostos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoRecalculoImpostos, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoRecalculoImpostos, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
