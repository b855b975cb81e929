// Event duplication wizard on Firebird.
#include "staffdesk/tests/support/CasosEventoCadastroWizard.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosEventoCadastroWizard, ::testing::Values(pl::TTipoCon::FireBird));
}
