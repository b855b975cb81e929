// Acquisition-period shift and the agreement row's merge on Firebird.
#include "staffdesk/tests/support/CasosReducaoPeriodoAquis.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ReducaoPeriodoAquis, ::testing::Values(pl::TTipoCon::FireBird));
}
