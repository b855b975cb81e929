#include "wagecore/tests/support/CasosProcedimento018Banco.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosProcedimento018Banco, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosProcedimento018Banco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
