#include "wagecore/tests/support/CasosGravacaoCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoCalculo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoParcelas, ::testing::Values(pl::TTipoCon::FireBird));
}
