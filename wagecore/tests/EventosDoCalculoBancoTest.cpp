#include "wagecore/tests/support/CasosEventosDoCalculo.h"

namespace teste_eventos_calculo {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosEventosDoCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste_eventos_calculo {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosEventosDoCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
