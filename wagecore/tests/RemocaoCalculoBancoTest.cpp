#include "wagecore/tests/support/CasosRemocaoCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRemocaoCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}
