#include "staffdesk/tests/support/CasosPontoApuracao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PontoApuracao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
