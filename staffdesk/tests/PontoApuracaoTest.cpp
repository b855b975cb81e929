// The hours tally screen on Firebird.
#include "staffdesk/tests/support/CasosPontoApuracao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, PontoApuracao, ::testing::Values(pl::TTipoCon::FireBird));
}
