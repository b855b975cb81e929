#include "wagecore/tests/support/CasosIntegracao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosIntegracao, ::testing::Values(pl::TTipoCon::FireBird));
}
