#include "wagecore/tests/support/CasosAjustesFerias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosAjustesFerias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPerdaPeriodoAquis, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRecibosVencidos, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
