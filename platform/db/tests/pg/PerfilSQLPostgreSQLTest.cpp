#include "../PerfilSQLCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPerfilSQL, ::testing::Values(TTipoCon::PostgreSQL));
}
