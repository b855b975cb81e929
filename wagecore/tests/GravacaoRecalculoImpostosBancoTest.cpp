#include "wagecore/tests/support/CasosGravacaoRecalculoImpostos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoRecalculoImpostos, ::testing::Values(pl::TTipoCon::FireBird));
}
