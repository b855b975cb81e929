// The works and contractor history correction on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosUtilitariosObras.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, UtilitariosObrasTelas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, UtilitariosObrasTelas, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
