// The alimony rows of third parties on embedded Firebird.
#include "staffdesk/tests/support/CasosCalcPensaoTerc.h"

namespace teste_calc_pensao_terc {
INSTANTIATE_TEST_SUITE_P(Firebird, CalcPensaoTercFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
