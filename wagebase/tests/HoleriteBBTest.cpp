// The Banco do Brasil payslip file on Firebird.
#include "wagebase/tests/HoleriteBBCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, HoleriteBB, ::testing::Values(pl::TTipoCon::FireBird));
}
