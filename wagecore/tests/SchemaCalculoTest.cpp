#include "wagecore/tests/support/CasosSchemaCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosSchemaCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosSchemaCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
