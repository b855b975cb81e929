#include "wageaudit/tests/support/CasosAuditoriaCadastro.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosAuditoriaCadastro, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosInscricaoFederal, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosAuditoriaCadastro, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosInscricaoFederal, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
