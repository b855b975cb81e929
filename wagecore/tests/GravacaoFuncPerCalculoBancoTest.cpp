#include "wagecore/tests/support/CasosGravacaoFuncPerCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoFuncPerCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}
