#include "wagecore/tests/support/CasosRascunhoDissidio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRascunhoDissidio, ::testing::Values(pl::TTipoCon::FireBird));
}
