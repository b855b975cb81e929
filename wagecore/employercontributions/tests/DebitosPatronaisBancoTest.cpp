#include "wagecore/tests/support/CasosDebitosPatronais.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosDebitosPatronais, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosDebitosPatronais, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
