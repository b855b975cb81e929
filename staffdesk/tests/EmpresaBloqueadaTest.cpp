// The companies blocked for eSocial on Firebird.
#include "staffdesk/tests/support/CasosEmpresaBloqueada.h"

namespace teste_empresa_bloqueada {
INSTANTIATE_TEST_SUITE_P(Firebird, EmpresaBloqueadaFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
