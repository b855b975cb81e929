// The eSocial transactions and maternity-pay reports on Firebird.
#include "staffdesk/tests/support/CasosRelatorioseSocial.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, RelatorioseSocialTelas, ::testing::Values(pl::TTipoCon::FireBird));
}
