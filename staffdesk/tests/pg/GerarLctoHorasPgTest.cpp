#include "staffdesk/tests/support/CasosGerarLctoHoras.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, GerarLctoHoras, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
