// The companies blocked for eSocial on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosEmpresaBloqueada.h"

namespace teste_empresa_bloqueada {
INSTANTIATE_TEST_SUITE_P(Firebird, EmpresaBloqueadaFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EmpresaBloqueadaFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
