// The VTE order screens on PostgreSQL.
#include "staffdesk/tests/support/CasosPedidoVte.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PedidoVte, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
