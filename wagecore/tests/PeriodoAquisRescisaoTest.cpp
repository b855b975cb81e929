#include "wagecore/tests/support/CasosPeriodoAquisRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPeriodoAquisRescisao, ::testing::Values(pl::TTipoCon::FireBird));
}
