#include "wagecore/tests/support/CasosGerarESocialFuncPerCalculo.h"

namespace teste_gerar_esocial {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGerarESocialFuncPerCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste_gerar_esocial {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGerarESocialFuncPerCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
