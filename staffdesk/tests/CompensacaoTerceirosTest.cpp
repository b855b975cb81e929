// The compensation start date of third parties on embedded Firebird.
#include "staffdesk/tests/support/CasosCompensacaoTerceiros.h"

namespace teste_compensacao_terc {
INSTANTIATE_TEST_SUITE_P(Firebird, CompensacaoTercFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
