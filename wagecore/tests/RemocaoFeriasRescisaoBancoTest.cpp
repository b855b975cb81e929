#include "wagecore/tests/support/CasosRemocaoFeriasRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRemocaoFeriasRescisao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRemocaoRescisao, ::testing::Values(pl::TTipoCon::FireBird));
}
