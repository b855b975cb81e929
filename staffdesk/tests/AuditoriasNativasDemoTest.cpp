// The native audits of the demo company through the host, on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosAuditoriasNativasDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, AuditoriasNativasDemo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AuditoriasNativasDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
