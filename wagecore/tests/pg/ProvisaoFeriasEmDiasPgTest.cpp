#include "wagecore/tests/support/CasosProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosGravarProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosCursoresProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRegrasProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
