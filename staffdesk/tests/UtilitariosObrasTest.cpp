// The works and contractor history correction on Firebird.
#include "staffdesk/tests/support/CasosUtilitariosObras.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, UtilitariosObrasTelas, ::testing::Values(pl::TTipoCon::FireBird));
}
