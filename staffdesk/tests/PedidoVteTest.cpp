// The VTE order screens on Firebird.
#include "staffdesk/tests/support/CasosPedidoVte.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, PedidoVte, ::testing::Values(pl::TTipoCon::FireBird));
}
