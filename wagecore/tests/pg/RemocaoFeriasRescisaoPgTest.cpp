#include "wagecore/tests/support/CasosRemocaoFeriasRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRemocaoFeriasRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRemocaoRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
