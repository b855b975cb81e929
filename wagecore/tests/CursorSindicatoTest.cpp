// The union settings cursor of a run on Firebird.
#include "wagecore/tests/support/CasosCursorSindicato.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCursorSindicato, ::testing::Values(pl::TTipoCon::FireBird));
}
