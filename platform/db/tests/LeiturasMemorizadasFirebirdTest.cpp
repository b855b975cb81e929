#include "LeiturasMemorizadasCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosLeiturasMemorizadas, ::testing::Values(TTipoCon::FireBird));
}
