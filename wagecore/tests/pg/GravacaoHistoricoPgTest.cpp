#include "wagecore/tests/support/CasosGravacaoHistorico.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravacaoHistorico, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
