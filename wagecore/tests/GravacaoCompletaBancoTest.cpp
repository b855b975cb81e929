#include "wagecore/tests/support/CasosGravacaoCompleta.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoCompleta, ::testing::Values(pl::TTipoCon::FireBird));
}
