#include "wagecore/tests/support/CasosINSSEmpresa.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosINSSEmpresa, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosINSSEmpresa, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
