#include "wagecore/tests/support/CasosRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRescisao, ::testing::Values(pl::TTipoCon::FireBird));
}
