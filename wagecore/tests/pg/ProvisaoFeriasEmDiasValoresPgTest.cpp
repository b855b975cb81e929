#include "wagecore/tests/support/CasosProvisaoFeriasEmDiasValores.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosValoresProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
