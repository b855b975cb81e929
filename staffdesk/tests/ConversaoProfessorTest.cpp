// The conversion of old-model teacher contracts on Firebird.
#include "staffdesk/tests/support/CasosConversaoProfessor.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ConvProfTela, ::testing::Values(pl::TTipoCon::FireBird));
}
