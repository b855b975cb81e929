#include "wagecore/tests/support/CasosNotificacoes.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosNotificacoes, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosNotificacoes, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
