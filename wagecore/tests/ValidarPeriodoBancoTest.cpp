#include "wagecore/tests/support/CasosValidarPeriodo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosValidarPeriodo, ::testing::Values(pl::TTipoCon::FireBird));
}
