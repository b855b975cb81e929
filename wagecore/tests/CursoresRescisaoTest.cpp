#include "wagecore/tests/support/CasosRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRescisao, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
