#include "wagecore/tests/support/CasosGravacaoResilicao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoResilicao, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoResilicao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
