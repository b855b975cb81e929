// The alimony rows of third parties on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCalcPensaoTerc.h"

namespace teste_calc_pensao_terc {
INSTANTIATE_TEST_SUITE_P(Firebird, CalcPensaoTercFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CalcPensaoTercFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
