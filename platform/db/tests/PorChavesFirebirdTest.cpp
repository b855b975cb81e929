#include "PorChavesCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPorChaves, ::testing::Values(TTipoCon::FireBird));
}
