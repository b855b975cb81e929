#include "staffdesk/tests/support/CasosLctoEvento.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LctoEvento, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
