#include "wagecore/tests/support/CasosPassosProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPassosProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosSaidaTransferenciaFilial, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
