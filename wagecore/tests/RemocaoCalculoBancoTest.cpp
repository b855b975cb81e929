#include "wagecore/tests/support/CasosRemocaoCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRemocaoCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRemocaoCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
