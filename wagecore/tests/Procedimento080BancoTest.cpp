#include "wagecore/tests/support/CasosProcedimento080Banco.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosProcedimento080Banco, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosProcedimento080Banco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
