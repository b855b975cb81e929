// The teacher class-type status correction on Firebird.
#include "staffdesk/tests/support/CasosCorrecaoStatusEscala.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, StatusEscalaProfTela, ::testing::Values(pl::TTipoCon::FireBird));
}
