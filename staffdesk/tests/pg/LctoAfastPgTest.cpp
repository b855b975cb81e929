#include "staffdesk/tests/support/CasosLctoAfast.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LctoAfast, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
