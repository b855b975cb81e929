#include "wagecore/tests/support/CasosPreCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPreCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}
