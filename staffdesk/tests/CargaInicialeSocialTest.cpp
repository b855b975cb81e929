// The initial eSocial load screens on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCargaInicialeSocial.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CargaInicialeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CargaInicialeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
