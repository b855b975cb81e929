#include "wagecore/tests/support/CasosPassosProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPassosProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosSaidaTransferenciaFilial, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPassosProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosSaidaTransferenciaFilial, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
