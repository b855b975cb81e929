#include "wagecore/tests/support/CasosGravacaoResilicao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoResilicao, ::testing::Values(pl::TTipoCon::FireBird));
}
