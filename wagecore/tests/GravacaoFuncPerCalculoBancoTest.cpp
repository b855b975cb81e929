#include "wagecore/tests/support/CasosGravacaoFuncPerCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoFuncPerCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoFuncPerCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
