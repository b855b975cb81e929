#include "wagecore/tests/support/CasosGravacaoRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
