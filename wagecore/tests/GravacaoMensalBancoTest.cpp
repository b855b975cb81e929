#include "wagecore/tests/support/CasosGravacaoMensal.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoMensal, ::testing::Values(pl::TTipoCon::FireBird));
}
