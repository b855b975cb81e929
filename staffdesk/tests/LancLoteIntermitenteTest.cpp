// Convocation batch entry on Firebird.
#include "staffdesk/tests/support/CasosLancLoteIntermitente.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LancLoteIntermitente, ::testing::Values(pl::TTipoCon::FireBird));
}
