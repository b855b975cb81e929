// The merge of positions, scales and schedules on Firebird.
#include "staffdesk/tests/support/CasosAglutinaCad.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, AglutinaCadTela, ::testing::Values(pl::TTipoCon::FireBird));
}
