#include "wagecore/tests/support/CasosPensaoIRRF.h"

namespace teste_pensao {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPensaoIRRF, ::testing::Values(pl::TTipoCon::FireBird));
}
