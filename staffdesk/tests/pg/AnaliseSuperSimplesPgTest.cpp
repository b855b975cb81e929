// The Super Simples analysis file on PostgreSQL.
#include "staffdesk/tests/support/CasosAnaliseSuperSimples.h"

namespace teste_super_simples {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AnaliseSuperSimplesFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
