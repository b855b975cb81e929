// The Simples revenue split on Firebird.
#include "staffdesk/tests/support/CasosGpsReceitaSimples.h"

namespace teste_gps_receita_simples {
INSTANTIATE_TEST_SUITE_P(Firebird, GpsReceitaSimplesFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
