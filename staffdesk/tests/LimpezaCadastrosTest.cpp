// The clean-up of registrations not in use on Firebird.
#include "staffdesk/tests/support/CasosLimpezaCadastros.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LimpezaCadastrosTela, ::testing::Values(pl::TTipoCon::FireBird));
}
