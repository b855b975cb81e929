// The vacation integration and director corrections on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosUtilitariosFerias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, UtilitariosFeriasTelas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, UtilitariosFeriasTelas, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
