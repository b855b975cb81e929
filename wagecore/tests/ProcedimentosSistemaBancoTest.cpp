#include "wagecore/tests/support/CasosProcedimentosSistema.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosProcedimentosSistema, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosProcedimentosSistema, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
