#include "wagecore/tests/support/CasosCalculoConsulta.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCalculoConsulta, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosCalculoConsulta, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
