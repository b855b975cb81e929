#include "wagecore/tests/support/CasosHarnessBanco.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosHarnessBanco, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosHarnessBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
