// The convocation simulation on Firebird.
#include "staffdesk/tests/support/CasosSimulaConvocacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, SimulaConvocacao, ::testing::Values(pl::TTipoCon::FireBird));
}
