// Acquisition-period shift and the agreement row's merge on PostgreSQL.
#include "staffdesk/tests/support/CasosReducaoPeriodoAquis.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ReducaoPeriodoAquis, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
