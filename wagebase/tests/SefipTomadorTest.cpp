#include "wagebase/tests/SefipTomadorCasos.h"

namespace teste_sefip_tomador {
INSTANTIATE_TEST_SUITE_P(Firebird, SefipTomador, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste_sefip_tomador
