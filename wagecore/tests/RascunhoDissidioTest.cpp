#include "wagecore/tests/support/CasosRascunhoDissidio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRascunhoDissidio, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRascunhoDissidio, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
