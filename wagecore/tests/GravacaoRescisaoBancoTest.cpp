#include "wagecore/tests/support/CasosGravacaoRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoRescisao, ::testing::Values(pl::TTipoCon::FireBird));
}
