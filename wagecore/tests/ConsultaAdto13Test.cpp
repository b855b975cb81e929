#include "wagecore/tests/support/CasosConsultaAdto13.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosConsultaAdto13, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosConsultaAdto13, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
