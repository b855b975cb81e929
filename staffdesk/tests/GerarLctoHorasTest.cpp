// Previous-period postings wizard on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosGerarLctoHoras.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, GerarLctoHoras, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, GerarLctoHoras, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
