#include "wagecore/tests/support/CasosRemocaoProvisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRemocaoProvisao, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRemocaoProvisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
