#include "wagecore/tests/support/CasosDebitosPatronais.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosDebitosPatronais, ::testing::Values(pl::TTipoCon::FireBird));
}
