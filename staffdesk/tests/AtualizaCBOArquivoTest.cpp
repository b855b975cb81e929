// The CBO update from the file beside the program, on embedded Firebird.
#include "staffdesk/tests/support/CasosAtualizaCBO.h"

namespace teste_atualiza_cbo {
INSTANTIATE_TEST_SUITE_P(Firebird, AtualizaCBOFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
