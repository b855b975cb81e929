#include "wagecore/tests/support/CasosNotificacoes.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosNotificacoes, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
