// The alimony rows of third parties on PostgreSQL.
#include "staffdesk/tests/support/CasosCalcPensaoTerc.h"

namespace teste_calc_pensao_terc {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CalcPensaoTercFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
