#include "wagecore/tests/support/CasosProcedimentosSistema.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosProcedimentosSistema, ::testing::Values(pl::TTipoCon::FireBird));
}
