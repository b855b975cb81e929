#include "wagecore/tests/support/CasosValidacoesCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosValidacoesCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosValidacoesCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
