#include "wagecore/tests/support/CasosAuditoriasNativas.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosAuditoriasNativas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosInserirAuditoria, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosAuditoriasNativas, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosInserirAuditoria, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
