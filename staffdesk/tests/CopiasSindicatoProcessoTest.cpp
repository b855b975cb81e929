// The union and process copies on embedded Firebird.
#include "staffdesk/tests/support/CasosCopiasSindicatoProcesso.h"

namespace teste_copias_sind_proc {
INSTANTIATE_TEST_SUITE_P(Firebird, CopiasSindProcFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
