#include "wagecore/tests/support/CasosProcedimento080Banco.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosProcedimento080Banco, ::testing::Values(pl::TTipoCon::FireBird));
}
