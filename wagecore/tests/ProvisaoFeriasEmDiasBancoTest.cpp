#include "wagecore/tests/support/CasosProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravarProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
