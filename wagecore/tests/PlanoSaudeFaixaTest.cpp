#include "wagecore/tests/support/CasosPlanoSaudeFaixa.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPlanoSaudeFaixa, ::testing::Values(pl::TTipoCon::FireBird));
}
