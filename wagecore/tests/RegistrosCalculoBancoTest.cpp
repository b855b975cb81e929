#include "wagecore/tests/support/CasosRegistrosCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRegistrosCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}
