// The compensation start date of third parties on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCompensacaoTerceiros.h"

namespace teste_compensacao_terc {
INSTANTIATE_TEST_SUITE_P(Firebird, CompensacaoTercFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CompensacaoTercFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
