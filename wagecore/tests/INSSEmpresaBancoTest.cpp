#include "wagecore/tests/support/CasosINSSEmpresa.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosINSSEmpresa, ::testing::Values(pl::TTipoCon::FireBird));
}
