#include "wagebase/tests/SefipTomadorCasos.h"

namespace teste_sefip_tomador {
INSTANTIATE_TEST_SUITE_P(Firebird, SefipTomador, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SefipTomador, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste_sefip_tomador
