#include "wagecore/tests/support/CasosSelecaoFuncionarios.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosSelecaoFuncionarios, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosSelecaoFuncionarios, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
