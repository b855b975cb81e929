#include "wagecore/tests/support/CasosCursoresGerais.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCursoresGerais, ::testing::Values(pl::TTipoCon::FireBird));
}
