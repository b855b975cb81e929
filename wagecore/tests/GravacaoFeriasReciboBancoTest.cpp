#include "wagecore/tests/support/CasosGravacaoFeriasRecibo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoFeriasRecibo, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoFeriasRecibo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
