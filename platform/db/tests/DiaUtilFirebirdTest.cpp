#include "DiaUtilCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosDiaUtil, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosDiaUtil, ::testing::Values(TTipoCon::PostgreSQL));
}
