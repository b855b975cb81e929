// The worker-credit loan import on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosImportacaoeConsignado.h"

namespace teste_econsignado {
INSTANTIATE_TEST_SUITE_P(Firebird, EconsignadoFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EconsignadoFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
