// The Itaú credit file with payslip records on Firebird.
#include "wagebase/tests/LeiautesItauHoleriteCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesItauHolerite, ::testing::Values(pl::TTipoCon::FireBird));
}
