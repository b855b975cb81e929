// The Santander 400-position payslip file on Firebird.
#include "wagebase/tests/Santander400Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, Santander400, ::testing::Values(pl::TTipoCon::FireBird));
}
