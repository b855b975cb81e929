// The worker-credit loan import on PostgreSQL.
#include "staffdesk/tests/support/CasosImportacaoeConsignado.h"

namespace teste_econsignado {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EconsignadoFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
