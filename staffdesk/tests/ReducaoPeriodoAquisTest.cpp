// Acquisition-period shift and the agreement row's merge on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosReducaoPeriodoAquis.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ReducaoPeriodoAquis, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ReducaoPeriodoAquis, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
