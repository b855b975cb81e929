/*
 * Instantiates the CasosProvisao13 cases for one connection type, Firebird.
 */
#include "wagecore/tests/support/CasosProvisao13.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosProvisao13, ::testing::Values(pl::TTipoCon::FireBird));
}
