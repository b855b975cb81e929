// The vacation integration and director corrections on Firebird.
#include "staffdesk/tests/support/CasosUtilitariosFerias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, UtilitariosFeriasTelas, ::testing::Values(pl::TTipoCon::FireBird));
}
