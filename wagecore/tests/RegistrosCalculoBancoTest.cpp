#include "wagecore/tests/support/CasosRegistrosCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRegistrosCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRegistrosCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
