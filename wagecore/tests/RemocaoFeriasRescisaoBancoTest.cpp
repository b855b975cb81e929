#include "wagecore/tests/support/CasosRemocaoFeriasRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRemocaoFeriasRescisao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRemocaoRescisao, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRemocaoFeriasRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRemocaoRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
