#include "DiaUtilCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosDiaUtil, ::testing::Values(TTipoCon::FireBird));
}
