#include "wageaudit/tests/support/CasosAuditoriaContabil.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosAuditoriaContabil, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosAuditoriaContabil, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
