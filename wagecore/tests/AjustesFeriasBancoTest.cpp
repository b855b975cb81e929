#include "wagecore/tests/support/CasosAjustesFerias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosAjustesFerias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPerdaPeriodoAquis, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRecibosVencidos, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosAjustesFerias, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPerdaPeriodoAquis, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRecibosVencidos, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
