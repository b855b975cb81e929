// The companies blocked for eSocial on PostgreSQL.
#include "staffdesk/tests/support/CasosEmpresaBloqueada.h"

namespace teste_empresa_bloqueada {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EmpresaBloqueadaFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
