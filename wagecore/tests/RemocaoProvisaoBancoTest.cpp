#include "wagecore/tests/support/CasosRemocaoProvisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRemocaoProvisao, ::testing::Values(pl::TTipoCon::FireBird));
}
