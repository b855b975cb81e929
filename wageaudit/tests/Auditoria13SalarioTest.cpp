#include "wageaudit/tests/support/CasosAuditoria13Salario.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosAuditoria13Salario, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosAdiantamento13, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPerdaDeAvo, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosAuditoria13Salario, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosAdiantamento13, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPerdaDeAvo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
