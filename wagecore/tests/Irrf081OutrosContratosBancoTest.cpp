#include "wagecore/tests/support/CasosIrrf081OutrosContratos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosIrrf081OutrosContratos, ::testing::Values(pl::TTipoCon::FireBird));
}
