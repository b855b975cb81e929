#include "wagecore/tests/support/CasosGravacaoCompleta.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoCompleta, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoCompleta, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
