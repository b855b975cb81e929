#include "wagecore/tests/support/CasosTransferenciaProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosTransferenciaProvisaoFeriasEmDias,
                         ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
