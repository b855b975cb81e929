#include "PerfilSQLCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPerfilSQL, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPerfilSQL, ::testing::Values(TTipoCon::PostgreSQL));
}
