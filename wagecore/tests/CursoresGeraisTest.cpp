#include "wagecore/tests/support/CasosCursoresGerais.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCursoresGerais, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosCursoresGerais, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
