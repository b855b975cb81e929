#include "wagecore/tests/support/CasosGravacaoMensal.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoMensal, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoMensal, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
