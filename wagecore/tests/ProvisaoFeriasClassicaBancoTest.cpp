#include "wagecore/tests/support/CasosProvisaoFeriasClassica.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosProvisaoFeriasClassica, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosProvisaoFeriasClassica, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
