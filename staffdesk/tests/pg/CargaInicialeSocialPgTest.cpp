// The initial eSocial load screens on PostgreSQL.
#include "staffdesk/tests/support/CasosCargaInicialeSocial.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CargaInicialeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
