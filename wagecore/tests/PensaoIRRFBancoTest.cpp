#include "wagecore/tests/support/CasosPensaoIRRF.h"

namespace teste_pensao {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPensaoIRRF, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste_pensao {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPensaoIRRF, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
