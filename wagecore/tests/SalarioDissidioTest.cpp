#include "wagecore/tests/support/CasosSalarioDissidio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosSalarioDissidio, ::testing::Values(pl::TTipoCon::FireBird));
}
