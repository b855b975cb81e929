// The Banrisul payslip file on Firebird.
#include "wagebase/tests/HoleriteBanrisulCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, HoleriteBanrisul, ::testing::Values(pl::TTipoCon::FireBird));
}
