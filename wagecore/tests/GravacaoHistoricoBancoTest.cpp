#include "wagecore/tests/support/CasosGravacaoHistorico.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoHistorico, ::testing::Values(pl::TTipoCon::FireBird));
}

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosFeriasEvDcto, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoHistorico, ::testing::Values(pl::TTipoCon::PostgreSQL));
}

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosFeriasEvDcto, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
