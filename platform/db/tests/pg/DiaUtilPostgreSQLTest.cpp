#include "../DiaUtilCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosDiaUtil, ::testing::Values(TTipoCon::PostgreSQL));
}
