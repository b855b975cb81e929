#include "wagecore/tests/support/CasosGravarRateioProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravarRateioProvisaoFeriasEmDias,
                         ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
