#include "PorChavesCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPorChaves, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPorChaves, ::testing::Values(TTipoCon::PostgreSQL));
}
