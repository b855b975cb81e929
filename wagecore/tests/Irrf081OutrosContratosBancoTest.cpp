#include "wagecore/tests/support/CasosIrrf081OutrosContratos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosIrrf081OutrosContratos, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosIrrf081OutrosContratos, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
