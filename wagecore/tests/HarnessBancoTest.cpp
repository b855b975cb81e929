#include "wagecore/tests/support/CasosHarnessBanco.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosHarnessBanco, ::testing::Values(pl::TTipoCon::FireBird));
}
