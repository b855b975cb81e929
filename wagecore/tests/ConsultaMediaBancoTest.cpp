#include "wagecore/tests/support/CasosConsultaMedia.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosConsultaMedia, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosConsultaMedia, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
