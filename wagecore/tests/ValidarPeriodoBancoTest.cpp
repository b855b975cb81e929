#include "wagecore/tests/support/CasosValidarPeriodo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosValidarPeriodo, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosValidarPeriodo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
