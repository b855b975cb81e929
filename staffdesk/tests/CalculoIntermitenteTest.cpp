// Intermittent receipts and their calculation on Firebird.
#include "staffdesk/tests/support/CasosCalculoIntermitente.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CalculoIntermitente, ::testing::Values(pl::TTipoCon::FireBird));
}
