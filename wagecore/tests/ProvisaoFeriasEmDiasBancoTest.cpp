#include "wagecore/tests/support/CasosProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravarProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCursoresProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRegrasProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
