#include "wagecore/tests/support/CasosProvisaoFeriasEmDiasRateio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRateioProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
