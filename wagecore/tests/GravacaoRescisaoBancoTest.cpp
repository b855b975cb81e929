#include "wagecore/tests/support/CasosGravacaoRescisao.h"
#include "wagecore/tests/support/CasosMemoriaRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoRescisao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosMemoriaRescisao, ::testing::Values(pl::TTipoCon::FireBird));
}
