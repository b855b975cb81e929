// The Super Simples analysis file on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosAnaliseSuperSimples.h"

namespace teste_super_simples {
INSTANTIATE_TEST_SUITE_P(Firebird, AnaliseSuperSimplesFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AnaliseSuperSimplesFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
