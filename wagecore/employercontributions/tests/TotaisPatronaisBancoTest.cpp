#include "wagecore/tests/support/CasosTotaisPatronais.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosTotaisPatronais, ::testing::Values(pl::TTipoCon::FireBird));
}
