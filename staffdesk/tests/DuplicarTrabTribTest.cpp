// The copy of a labour-court process's tax information on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosDuplicarTrabTrib.h"

namespace teste_duplicar_trab_trib {
INSTANTIATE_TEST_SUITE_P(Firebird, DuplicarTrabTribFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, DuplicarTrabTribFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
