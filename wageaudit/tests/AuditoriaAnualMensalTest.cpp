#include "wageaudit/tests/support/CasosAuditoriaAnualMensal.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosAuditoriaAnualMensal, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosAuditoriaAnualMensal, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
