// The vacation integration and director corrections on PostgreSQL.
#include "staffdesk/tests/support/CasosUtilitariosFerias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, UtilitariosFeriasTelas, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
