// Salary cheques on Firebird.
#include "wagebase/tests/ChequeGerCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, ChequeGer, ::testing::Values(pl::TTipoCon::FireBird));
}
