#include "wagecore/tests/support/CasosGravacaoResilicao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoResilicao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
