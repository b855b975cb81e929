// The union settings cursor of a run on Firebird.
#include "wagecore/tests/support/CasosCursorSindicato.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCursorSindicato, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosCursorSindicato, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
