#include "LoteBlocoCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosLoteBloco, ::testing::Values(TTipoCon::FireBird));
}
