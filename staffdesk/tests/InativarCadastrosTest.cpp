// The inactivation of company registration histories on Firebird.
#include "staffdesk/tests/support/CasosInativarCadastros.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, InativarCadastrosTela, ::testing::Values(pl::TTipoCon::FireBird));
}
