// The VTE order screens on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosPedidoVte.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, PedidoVte, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PedidoVte, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
