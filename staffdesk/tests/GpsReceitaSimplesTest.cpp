// The Simples revenue split on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosGpsReceitaSimples.h"

namespace teste_gps_receita_simples {
INSTANTIATE_TEST_SUITE_P(Firebird, GpsReceitaSimplesFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, GpsReceitaSimplesFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
