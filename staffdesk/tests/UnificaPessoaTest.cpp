// The duplicate-person review and merge on Firebird.
#include "staffdesk/tests/support/CasosUnificaPessoa.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, UnificaPessoaTela, ::testing::Values(pl::TTipoCon::FireBird));
}
