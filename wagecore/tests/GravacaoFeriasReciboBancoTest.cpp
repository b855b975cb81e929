#include "wagecore/tests/support/CasosGravacaoFeriasRecibo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoFeriasRecibo, ::testing::Values(pl::TTipoCon::FireBird));
}
