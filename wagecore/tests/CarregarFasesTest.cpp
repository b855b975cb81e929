#include "wagecore/tests/support/CasosCarregarFases.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCarregarFases, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCalculoEvento, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosProfessor, ::testing::Values(pl::TTipoCon::FireBird));
}
