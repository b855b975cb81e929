// The co-participation template on Firebird.
#include "staffdesk/tests/support/CasosModeloCoparticipacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ModeloCoparticipacao, ::testing::Values(pl::TTipoCon::FireBird));
}
