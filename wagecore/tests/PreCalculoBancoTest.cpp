#include "wagecore/tests/support/CasosPreCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPreCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPreCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
