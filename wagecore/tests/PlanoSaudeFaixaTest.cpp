#include "wagecore/tests/support/CasosPlanoSaudeFaixa.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPlanoSaudeFaixa, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPlanoSaudeFaixa, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
